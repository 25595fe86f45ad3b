#pragma once

#include "foundation/signal/SignalSender.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWObject {

// The common base of the two triggers the world itself presses, pressure
// plates and trigger volumes: a signal sender that reads itself from its
// map object and lives in the world. Its signal is off and it takes part in
// no phase until a subclass says otherwise.
class SignalTrigger : public TWSignal::SignalSender, public TWMap::SelfParsingObject, public World::WorldObject {
public:
    SignalTrigger();
    ~SignalTrigger() override;

    // Registers the object as the sender of its map object's id, which
    // queues the connections of its "receiver" list.
    void parse(TWMap::ParseContext& context) override;
};

}  // namespace TWObject
}  // namespace Project
