#include "foundation/signal/SignalSender.h"

#include <vector>

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalPass.h"
#include "foundation/signal/SignalReceiver.h"

namespace Project {
namespace TWSignal {

namespace {

// Numbers the runs of signalChanged, so that each receiver is reached once a
// run, also in a loop; 0 is never one.
std::uint64_t lastChange = 0;

}  // namespace

SignalSender::SignalSender() : reporting(false) {}

SignalSender::~SignalSender() {
    // Whatever was kept from this sender's answers goes with it.
    signalChanged();
    if (!receivers.isEmpty()) noteConnectionRemoved();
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

bool SignalSender::signalFor(const SignalReceiver& receiver) const {
    if (!reporting) SignalAnswerWatch::forbidKeeping();
    return isSignalOnFor(receiver);
}

void SignalSender::signalChanged() {
    if (receivers.isEmpty()) return;
    // Level files wire chains of any length: a list of senders still to
    // visit instead of recursion. Kept between runs, so that a run allocates
    // nothing once the list has grown, and never destroyed: senders held by
    // singletons still run this from their destructors at exit.
    static std::vector<const SignalSender*>& pending = *new std::vector<const SignalSender*>();
    ++lastChange;
    pending.clear();
    pending.push_back(this);
    while (!pending.empty()) {
        const SignalSender* sender = pending.back();
        pending.pop_back();
        for (auto position = sender->receivers.begin(); position != sender->receivers.end(); ++position) {
            // A receiver whose destruction has begun keeps nothing worth
            // dropping, and parts of it may be gone already: a sender wired
            // to its own input, or to an object it takes down with it, is
            // still in its table when its own destructor reports.
            if (position->second.expired()) continue;
            const SignalReceiver* receiver = position->first;
            if (receiver->lastChange == lastChange) continue;
            receiver->lastChange = lastChange;
            receiver->kept = false;
            if (receiver->derivedOutput && !receiver->derivedOutput->receivers.isEmpty()) {
                pending.push_back(receiver->derivedOutput);
            }
        }
    }
}

bool SignalSender::hasReceivers() const { return !receivers.isEmpty(); }

std::uint32_t SignalSender::getReceiverCount() const { return receivers.size(); }

bool SignalSender::isConnectedTo(const SignalReceiver& receiver) const { return receivers.contains(&receiver); }

}  // namespace TWSignal
}  // namespace Project
