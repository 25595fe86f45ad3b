#pragma once

#include <memory>

#include "foundation/signal/SignalPass.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace TWSignal {

// On when no input is on, so on with no input at all.
//
// Between a path controller (a delay, say) and a signal path it also
// inverts the path's dots: when its one input is a controller it remembers
// it after wiring and answers the path with that controller's dots negated.
class SignalNOTGate : public SignalComponent, public TWRender::SignalPathController {
public:
    SignalNOTGate();
    ~SignalNOTGate() override;

    bool isSignalOn() const override;

    // The remembered controller's answer; false without one (or when it is
    // gone, or when the question comes back round a loop of NOT gates).
    bool hasPathState() const override;
    // The negation of the remembered controller's dot; without one, the
    // gate's own output.
    bool isPathDotOn(std::uint32_t index, std::uint32_t count) const override;

    bool hasLinksToResolve() const override;
    // Remembers the one connected sender when it is a path controller.
    void resolveLinks(TWMap::ParseContext& context) override;

private:
    std::weak_ptr<TWRender::SignalPathController> controller;
    // Set while a path question passes through this gate, so that one that
    // comes back round a loop of NOT gates answers off.
    mutable bool pathBusy;
};

}  // namespace TWSignal
}  // namespace Project
