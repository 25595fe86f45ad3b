#include "signal/logic/SignalANDGate.h"

#include <memory>

namespace Project {
namespace TWSignal {

SignalANDGate::SignalANDGate() {}

SignalANDGate::~SignalANDGate() {}

bool SignalANDGate::isSignalOn() const {
    return computeOnce([this]() { return compute(); });
}

bool SignalANDGate::compute() const {
    Iterator::Iterator<std::weak_ptr<SignalSender>> inputs = getSenders();
    while (inputs.hasNext()) {
        std::shared_ptr<SignalSender> input = inputs.next().lock();
        if (input && !input->isSignalOnFor(*this)) return false;
    }
    return true;
}

}  // namespace TWSignal
}  // namespace Project
