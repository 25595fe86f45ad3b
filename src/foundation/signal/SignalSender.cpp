#include "foundation/signal/SignalSender.h"

#include "foundation/signal/SignalReceiver.h"

namespace Project {
namespace TWSignal {

SignalSender::SignalSender() {}

SignalSender::~SignalSender() {
    // A receiver that is itself being destroyed can no longer be locked; its
    // own destructor has then already taken this sender out of its table or
    // is about to drop the table whole.
    for (auto position = receivers.begin(); position != receivers.end(); ++position) {
        std::shared_ptr<SignalReceiver> receiver = position->second.lock();
        if (receiver) receiver->senders.remove(this);
    }
    receivers.clear();
}

bool SignalSender::isSignalOnFor(const SignalReceiver& receiver) const { return isSignalOn(); }

bool SignalSender::isSignalOn() const { return false; }

bool SignalSender::hasReceivers() const { return !receivers.isEmpty(); }

std::uint32_t SignalSender::getReceiverCount() const { return receivers.size(); }

bool SignalSender::isConnectedTo(const SignalReceiver& receiver) const { return receivers.contains(&receiver); }

}  // namespace TWSignal
}  // namespace Project
