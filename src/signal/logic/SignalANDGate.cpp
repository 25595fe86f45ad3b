/*
 * Computes the AND of all connected inputs once per query and passes the result through
 * computeOnce.
 */
#include "signal/logic/SignalANDGate.h"

#include <memory>

namespace Project {
namespace TWSignal {

SignalANDGate::SignalANDGate() { deriveOutputFromInput(); }

SignalANDGate::~SignalANDGate() {}

bool SignalANDGate::isSignalOn() const {
    return computeOnce([this]() { return compute(); });
}

bool SignalANDGate::compute() const {
    Iterator::Iterator<std::weak_ptr<SignalSender>> inputs = getSenders();
    while (inputs.hasNext()) {
        std::shared_ptr<SignalSender> input = inputs.next().lock();
        // A vanished input does not count as off; it is skipped and the loop goes on to the next
        // input.
        if (!input) {
            SignalAnswerWatch::forbidKeeping();  // leaving the table: asked no longer
        } else if (!input->signalFor(*this)) {
            // Stops at the first off input, so inputs later in the table are not asked.
            return false;
        }
    }
    // Reached with no inputs, or with all inputs on or gone.
    return true;
}

}  // namespace TWSignal
}  // namespace Project
