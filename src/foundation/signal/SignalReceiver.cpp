#include "foundation/signal/SignalReceiver.h"

#include "foundation/signal/SignalSender.h"

namespace Project {
namespace TWSignal {

SignalReceiver::SignalReceiver() {}

SignalReceiver::~SignalReceiver() {
    for (auto position = senders.begin(); position != senders.end(); ++position) {
        std::shared_ptr<SignalSender> sender = position->second.lock();
        if (sender) sender->receivers.remove(this);
    }
    senders.clear();
}

bool SignalReceiver::hasSenders() const { return !senders.isEmpty(); }

std::uint32_t SignalReceiver::getSenderCount() const { return senders.size(); }

bool SignalReceiver::isConnectedTo(const SignalSender& sender) const { return senders.contains(&sender); }

Iterator::Iterator<std::weak_ptr<SignalSender>> SignalReceiver::getSenders() const {
    return senders.getValueIterator();
}

}  // namespace TWSignal
}  // namespace Project
