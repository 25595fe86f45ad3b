/*
 * Records each sender and receiver pair in the tables of both sides and keeps a process-wide
 * generation counter that starts at 1 and is only ever incremented, so a cached view of the wiring
 * stays valid while the number is unchanged.
 */
#include "foundation/signal/SignalConnection.h"

#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"

namespace Project {
namespace TWSignal {

namespace {

std::uint64_t connectionGeneration = 1;

}  // namespace

std::uint64_t getConnectionGeneration() { return connectionGeneration; }

void noteConnectionRemoved() { ++connectionGeneration; }

bool connectSignal(const std::weak_ptr<SignalSender>& sender, const std::weak_ptr<SignalReceiver>& receiver) {
    std::shared_ptr<SignalSender> lockedSender = sender.lock();
    std::shared_ptr<SignalReceiver> lockedReceiver = receiver.lock();
    if (!lockedSender || !lockedReceiver) return false;
    lockedSender->receivers.set(lockedReceiver.get(), receiver);
    lockedReceiver->senders.set(lockedSender.get(), sender);
    // Bumped even when the pair was already connected, so connecting it again also invalidates
    // cached wiring.
    ++connectionGeneration;
    // The receiver, and whatever follows it, has one more sender to ask.
    lockedSender->signalChanged();
    return true;
}

}  // namespace TWSignal
}  // namespace Project
