#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/List.h"
#include "foundation/timing/Time.h"
#include "object/PropertySettableMap.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace Property {
class TimeProperty;
}  // namespace Property

namespace TWSignal {

// Turns each rising edge of its input into a pulse one step long, "Delay"
// (game time, a settable property) after the edge. The step after a pulse
// never pulses, so pulses are at least two steps apart and one falling due
// in that step comes a step late.
//
// At most maxPending edges wait at a time; edges arriving while that many
// wait are dropped, so a fast input into a long delay holds a bounded queue.
//
// As a path controller it draws each waiting pulse as one dot moving from
// the first dot toward the last.
class SignalTriggerDelay : public SignalComponent,
                           public TWObject::PropertySettableMap,
                           public TWRender::SignalPathController {
public:
    static constexpr std::uint32_t maxPending = 1024;

    SignalTriggerDelay();
    ~SignalTriggerDelay() override;

    bool isSignalOn() const override;
    bool isPathDotOn(std::uint32_t index, std::uint32_t count) const override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // "Delay".
    void parse(TWMap::ParseContext& context) override;

    std::uint32_t getPendingCount() const { return pending.size(); }

private:
    std::shared_ptr<Property::TimeProperty> delay;
    // Game times of the edges still waiting, oldest first.
    Container::List<Timing::Time> pending;
    bool lastInput;
    bool pulse;
};

}  // namespace TWSignal
}  // namespace Project
