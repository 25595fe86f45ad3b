#pragma once

#include <cstdint>
#include <memory>

#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "signal/logic/SignalComponent.h"

namespace Project {
namespace Property {
class IntProperty;
}  // namespace Property

namespace TWSignal {

// A free-running square wave counted in steps: from its reset state its first
// update turns it on, then it stays on for "OnSteps" updates and off for
// "OffSteps" updates in turn. While it has inputs and none of them is on it
// pauses, keeping its output and its count. Counts below 1 count as 1 (a
// phase of no steps has no meaning). Both counts are settable properties,
// read each time a phase begins.
class SignalOscillator : public SignalComponent, public TWObject::Resettable, public TWObject::PropertySettableMap {
public:
    SignalOscillator();
    ~SignalOscillator() override;

    bool isSignalOn() const override;
    // Output off and counter 0: the next running update turns it on.
    void reset() override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // "OffSteps" and "OnSteps", when the map object has them as ints.
    void parse(TWMap::ParseContext& context) override;

private:
    std::shared_ptr<Property::IntProperty> onSteps;
    std::shared_ptr<Property::IntProperty> offSteps;
    bool phase;
    std::int32_t counter;
};

}  // namespace TWSignal
}  // namespace Project
