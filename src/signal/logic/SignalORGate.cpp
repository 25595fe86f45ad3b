/*
 * ORs the inputs. The result is computed at most once per signal pass through the base's memo, so
 * repeated queries in one pass cost a single walk of the inputs.
 */
#include "signal/logic/SignalORGate.h"

#include <memory>

namespace Project {
namespace TWSignal {

SignalORGate::SignalORGate() { deriveOutputFromInput(); }

SignalORGate::~SignalORGate() {}

bool SignalORGate::isSignalOn() const {
    return computeOnce([this]() { return compute(); });
}

bool SignalORGate::compute() const {
    Iterator::Iterator<std::weak_ptr<SignalSender>> inputs = getSenders();
    while (inputs.hasNext()) {
        std::shared_ptr<SignalSender> input = inputs.next().lock();
        if (!input) {
            // An expired sender counts as off, and the answer may no longer be kept.
            SignalAnswerWatch::forbidKeeping();  // leaving the table: asked no longer
        } else if (input->signalFor(*this)) {
            return true;
        }
    }
    return false;
}

}  // namespace TWSignal
}  // namespace Project
