#pragma once

#include <bitset>
#include <cstdint>

#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace TWSignal {

// Passes its input on a fixed number of steps later: the input sampled in
// its update of step t reaches the output in its update of step t + D (D 0:
// in the same update). The line holds 256 steps; D is at most 255.
//
// As a path controller it draws the line along the path: dots near index 0
// show the newest input, dots near the end the bits about to leave, so a
// pulse travels along the path.
class SignalDelay : public SignalComponent, public TWRender::SignalPathController {
public:
    static constexpr std::uint32_t lineLength = 256;
    static constexpr std::uint32_t maxDelay = lineLength - 1;

    SignalDelay();
    ~SignalDelay() override;

    // Bit 0 of the line.
    bool isSignalOn() const override;
    bool isPathDotOn(std::uint32_t index, std::uint32_t count) const override;

    bool inPhase4() const override;
    // Shifts the line one place toward bit 0, then sets bit D when the input
    // is on.
    void updatePhase4(World::PhaseContext& context) override;
    // "DelaySteps" (taken as unsigned, so a negative count is huge, and
    // limited to 255) and "SetAtStart" (every bit of the line set: the output
    // then stays on for 255 updates whatever the input does).
    void parse(TWMap::ParseContext& context) override;

    std::uint32_t getDelay() const { return delay; }

private:
    std::bitset<lineLength> line;
    std::uint32_t delay;
};

}  // namespace TWSignal
}  // namespace Project
