#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"

namespace Project {
namespace TWSignal {

class SignalSender;

// Everything in a level that has an input: gates, triggers, torches, doors,
// and the receiver of every named slot of a SignalSlotListener.
//
// The connection table maps each connected sender's address to a weak
// reference to it; a receiver never owns its senders. See SignalSender for
// how the two tables are kept in step.
//
// A receiver keeps its answer until one of its senders, or a sender further
// up whose answers its senders' follow, reports a change; an answer that read
// a sender reporting nothing, a loop or too deep a chain is not kept
// (SignalAnswerWatch).
class SignalReceiver {
public:
    typedef Container::Map<const SignalSender*, std::weak_ptr<SignalSender>> SenderTable;

    SignalReceiver();
    SignalReceiver(const SignalReceiver&) = delete;
    SignalReceiver& operator=(const SignalReceiver&) = delete;
    // Leaves every connected sender.
    virtual ~SignalReceiver();

    // True when at least one connected sender answers isSignalOnFor(this)
    // with true, asking them in the table's order and stopping at the first
    // that does; false without senders. Opens a signal pass (SignalPass.h)
    // when none is open.
    bool isSignalOn() const;
    bool hasSenders() const;
    std::uint32_t getSenderCount() const;
    bool isConnectedTo(const SignalSender& sender) const;
    // The connected senders in the table's order (by address).
    Iterator::Iterator<std::weak_ptr<SignalSender>> getSenders() const;

protected:
    // The sender whose answers are computed from this receiver's input (a
    // gate's output): a change reported above this receiver is a change of
    // that sender's answers too. Set by the object that is both, for its
    // whole life; none by default.
    void setDerivedOutput(const SignalSender* output) { derivedOutput = output; }

private:
    friend bool connectSignal(const std::weak_ptr<SignalSender>& sender,
                              const std::weak_ptr<SignalReceiver>& receiver);
    friend class SignalSender;

    SenderTable senders;
    const SignalSender* derivedOutput;
    // The kept answer, valid while kept is set.
    mutable bool kept;
    mutable bool keptOn;
    // The run of SignalSender::signalChanged that last reached this receiver.
    mutable std::uint64_t lastChange;
};

}  // namespace TWSignal
}  // namespace Project
