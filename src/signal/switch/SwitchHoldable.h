#pragma once

#include "object/prop/HoldableObject.h"
#include "signal/switch/Switch.h"

namespace Project {
namespace TWObject {

// A prop that is also a switch: carried and thrown like any prop, flipped
// only by strikes (through the target interfaces of its subclasses) and by
// its slots; picking it up never flips it. Its signal follows its state
// wherever it is carried. It takes its "OnAtStart" state when it enters the
// world, as the fixed switches do, and again at every reset.
class SwitchHoldable : public HoldableObject, public Switch {
public:
    SwitchHoldable();
    ~SwitchHoldable() override;

    // The prop's own parse, then the switch's ("SwitchType", "OnAtStart",
    // the sender registration).
    void parse(TWMap::ParseContext& context) override;
    // The prop's body, then the start state.
    void addedToWorld(World::GameWorld& world) override;
    // The prop's update, then the slots and the button's time-out.
    void updatePhase4(World::PhaseContext& context) override;
    // Back where it started, and to its start state.
    void reset() override;
};

}  // namespace TWObject
}  // namespace Project
