#pragma once

#include <memory>

#include "foundation/timing/Time.h"
#include "object/PropertySettableMap.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace Property {
class TimeProperty;
}  // namespace Property

namespace TWSignal {

// A retriggerable one-shot in game time: each rising edge of its input (seen
// in its phase-4 update) turns it on until "Duration" after the edge, a new
// edge restarting it from then; falling edges do nothing. "Duration" is a
// settable property read at each edge; 0 never turns it on.
//
// As a path controller it shows the time left: all dots lit at the edge, the
// lit part shrinking toward the last dot as the time runs out.
class SignalTimer : public SignalComponent,
                    public TWObject::PropertySettableMap,
                    public TWRender::SignalPathController {
public:
    SignalTimer();
    ~SignalTimer() override;

    // While the world's game time is before the end time.
    bool isSignalOn() const override;
    bool isPathDotOn(std::uint32_t index, std::uint32_t count) const override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // "Duration".
    void parse(TWMap::ParseContext& context) override;

private:
    std::shared_ptr<Property::TimeProperty> duration;
    Timing::Time endTime;
    bool lastInput;
};

}  // namespace TWSignal
}  // namespace Project
