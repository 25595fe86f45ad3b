#pragma once

#include "foundation/signal/SignalSender.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWSignal {

// An invisible level object whose output is a live condition of the game
// rather than the result of other signals. Its parse registers it as the
// sender of its map object, which queues the connections of its "receiver"
// links. Here: off, no world phase, no links.
class SignalStatusSender : public SignalSender, public TWMap::SelfParsingObject, public World::WorldObject {
public:
    SignalStatusSender();
    ~SignalStatusSender() override;

    void parse(TWMap::ParseContext& context) override;
};

}  // namespace TWSignal
}  // namespace Project
