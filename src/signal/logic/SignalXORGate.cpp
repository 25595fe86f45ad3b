/*
 * Computes the gate's output at most once per signal pass by comparing each live sender's answer
 * with the first answer seen.
 */
#include "signal/logic/SignalXORGate.h"

#include <memory>

namespace Project {
namespace TWSignal {

SignalXORGate::SignalXORGate() { deriveOutputFromInput(); }

SignalXORGate::~SignalXORGate() {}

bool SignalXORGate::isSignalOn() const {
    return computeOnce([this]() { return compute(); });
}

bool SignalXORGate::compute() const {
    Iterator::Iterator<std::weak_ptr<SignalSender>> inputs = getSenders();
    bool seen = false;
    bool first = false;
    while (inputs.hasNext()) {
        std::shared_ptr<SignalSender> input = inputs.next().lock();
        if (!input) {
            SignalAnswerWatch::forbidKeeping();  // leaving the table: asked no longer
            continue;
        }
        const bool on = input->signalFor(*this);
        // Example: answers on, on, off give true at the third; on, on give false.
        if (!seen) {
            seen = true;
            first = on;
        } else if (on != first) {
            // The first disagreement decides, and later senders are not asked.
            return true;
        }
    }
    return false;
}

}  // namespace TWSignal
}  // namespace Project
