#include "foundation/signal/SignalReceiver.h"

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalPass.h"
#include "foundation/signal/SignalSender.h"

namespace Project {
namespace TWSignal {

SignalReceiver::SignalReceiver() : derivedOutput(nullptr), kept(false), keptOn(false), lastChange(0) {}

SignalReceiver::~SignalReceiver() {
    if (!senders.isEmpty()) noteConnectionRemoved();
    for (auto position = senders.begin(); position != senders.end(); ++position) {
        std::shared_ptr<SignalSender> sender = position->second.lock();
        if (sender) sender->receivers.remove(this);
    }
    senders.clear();
}

bool SignalReceiver::isSignalOn() const {
    // Most inputs of a big level are unwired; they answer without a pass.
    if (senders.isEmpty()) return false;
    if (kept) return keptOn;
    SignalPass pass;
    if (!pass.isWithinDepth()) {
        SignalAnswerWatch::forbidKeeping();
        return false;
    }
    SignalAnswerWatch watch;
    bool on = false;
    for (auto position = senders.begin(); position != senders.end(); ++position) {
        // A sender whose destruction has begun can no longer be locked; it is
        // about to leave the table and counts as off.
        std::shared_ptr<SignalSender> sender = position->second.lock();
        if (!sender) {
            SignalAnswerWatch::forbidKeeping();
        } else if (sender->signalFor(*this)) {
            on = true;
            break;
        }
    }
    if (watch.mayKeep()) {
        kept = true;
        keptOn = on;
    }
    return on;
}

bool SignalReceiver::hasSenders() const { return !senders.isEmpty(); }

std::uint32_t SignalReceiver::getSenderCount() const { return senders.size(); }

bool SignalReceiver::isConnectedTo(const SignalSender& sender) const { return senders.contains(&sender); }

Iterator::Iterator<std::weak_ptr<SignalSender>> SignalReceiver::getSenders() const {
    return senders.getValueIterator();
}

}  // namespace TWSignal
}  // namespace Project
