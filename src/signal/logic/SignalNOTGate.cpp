/*
 * Inverts its input as a gate whose answer is kept for the signal pass. For signal paths, it
 * forwards path questions to the controller it remembered after wiring and negates each dot. A
 * busy flag and the signal pass's depth check stop a path question from recursing without end
 * round a loop of NOT gates.
 */
#include "signal/logic/SignalNOTGate.h"

namespace Project {
namespace TWSignal {

namespace {

// Marks a path question as passing through a gate for as long as it lasts.
class PathVisit {
public:
    // The flag is cleared in the destructor, however the caller's scope is left.
    explicit PathVisit(bool& busy) : busy(busy) { busy = true; }
    ~PathVisit() { busy = false; }
    PathVisit(const PathVisit&) = delete;
    PathVisit& operator=(const PathVisit&) = delete;

private:
    bool& busy;
};

}  // namespace

SignalNOTGate::SignalNOTGate() : pathBusy(false) { deriveOutputFromInput(); }

SignalNOTGate::~SignalNOTGate() {}

bool SignalNOTGate::isSignalOn() const {
    // The base receiver's answer is the input; its negation is kept for the rest of the pass.
    return computeOnce([this]() { return !SignalReceiver::isSignalOn(); });
}

bool SignalNOTGate::hasPathState() const {
    if (pathBusy) return false;
    std::shared_ptr<TWRender::SignalPathController> input = controller.lock();
    if (!input) return false;
    SignalPass pass;
    // A question nested too deep in the signal pass answers false instead of going further.
    if (!pass.isWithinDepth()) return false;
    PathVisit visit(pathBusy);
    return input->hasPathState();
}

bool SignalNOTGate::isPathDotOn(std::uint32_t index, std::uint32_t count) const {
    if (pathBusy) return false;
    std::shared_ptr<TWRender::SignalPathController> input = controller.lock();
    // With no controller, every dot shows the gate's own output, so the path looks uniform.
    if (!input) return isSignalOn();
    SignalPass pass;
    if (!pass.isWithinDepth()) return false;
    PathVisit visit(pathBusy);
    return !input->isPathDotOn(index, count);
}

bool SignalNOTGate::hasLinksToResolve() const { return true; }

void SignalNOTGate::resolveLinks(TWMap::ParseContext& context) {
    // Cleared first, so rewiring never leaves a stale controller behind.
    controller.reset();
    // Only a single input can drive the dots; with none or several, the controller stays empty.
    if (getSenderCount() != 1) return;
    Iterator::Iterator<std::weak_ptr<SignalSender>> inputs = getSenders();
    std::shared_ptr<SignalSender> input = inputs.next().lock();
    controller = std::dynamic_pointer_cast<TWRender::SignalPathController>(input);
}

}  // namespace TWSignal
}  // namespace Project
