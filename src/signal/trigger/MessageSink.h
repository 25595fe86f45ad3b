#pragma once

#include <string>

#include "foundation/misc/Singleton.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace TWGame {

struct ProgressiveMessage;

// Where the level's message triggers hand their messages: the game's
// message manager, which lives with the game loop above the level objects.
// The manager registers itself as this singleton too.
class MessageSink : public Misc::Singleton<MessageSink> {
public:
    ~MessageSink() override;

    // The tutorial hint shown from now on, in place of any other.
    virtual void setTutorialMessage(const std::string& text) = 0;
    // How long the tutorial hint stays; 0 or less keeps it until replaced.
    virtual void setTutorialMessageDuration(const Timing::Time& duration) = 0;
    // Queues a copy on channel 0 (transmissions) or 1 (dialogue).
    virtual void queueMessage(int channel, const ProgressiveMessage& message) = 0;
};

// Whether a message manager is there to take messages.
bool messageManagerExists();

}  // namespace TWGame
}  // namespace Project
