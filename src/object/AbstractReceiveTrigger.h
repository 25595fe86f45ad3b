#pragma once

#include "foundation/signal/SignalReceiver.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWObject {

// An invisible level object that does one thing each time its signal input
// turns on: the input is sampled once per step in phase 4 and fire runs on
// every rising edge (an input already on at the first update fires then; an
// input that stays on fires once).
class AbstractReceiveTrigger : public World::WorldObject,
                               public TWSignal::SignalReceiver,
                               public TWMap::SelfParsingObject {
public:
    AbstractReceiveTrigger();
    ~AbstractReceiveTrigger() override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // Registers the trigger as its map object's input (parseObject).
    void parse(TWMap::ParseContext& context) override;

    // What the trigger does on a rising edge of its input.
    virtual void fire() = 0;

    // Registers the object being parsed, which must be a signal receiver, as
    // the input of its map object's id (the empty name), so that "receiver"
    // links with empty data reach it. Shared by every level object whose
    // one input is the object itself (displays, manipulators, mechanisms).
    static void parseObject(TWMap::ParseContext& context);

private:
    bool lastInput;
};

}  // namespace TWObject
}  // namespace Project
