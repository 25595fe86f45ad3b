#pragma once

#include <string>

#include "foundation/timing/Time.h"
#include "signal/trigger/MessageTrigger.h"

namespace Project {
namespace TWObject {

// Shows a tutorial hint ("Message") for a while ("Duration"; 0 keeps it
// until another hint replaces it or the level ends).
class TutorialMessageTrigger : public MessageTrigger {
public:
    TutorialMessageTrigger();
    ~TutorialMessageTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

    const std::string& getText() const { return text; }
    const Timing::Time& getDuration() const { return duration; }

private:
    std::string text;
    Timing::Time duration;
};

}  // namespace TWObject
}  // namespace Project
