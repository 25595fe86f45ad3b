#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Map.h"

namespace Project {
namespace TWSignal {

class SignalReceiver;

// Everything in a level that has an output: switches, plates, logic
// components, weapon stands. The sender and receiver bases need nothing but
// the containers, so they sit at the bottom of the layers, where the level
// loader that wires them and the objects of every layer above can reach
// them; the signal subsystem builds its components on them. A signal is one on/off value that is never
// stored on the wire: a receiver asks its connected senders when it needs
// the value.
//
// The connection table maps each connected receiver's address to a weak
// reference to it; a sender never owns its receivers. Connections are made
// only by connectSignal (SignalConnection.h), which records each pair in both
// tables, and the destructors of both sides remove a pair from both. A side
// whose destruction has begun can no longer be locked, so a pair whose two
// sides go down together (an object wired to its own input, or to one it
// takes down with it) stays in a table until the end: an entry whose weak
// reference has expired is never followed.
//
// A receiver keeps its answer until a sender it read reports a change, so
// that a network nobody touches costs nothing to ask (SignalReceiver). Only
// the answers of senders that report their changes are kept: a sender
// reports them (setReportsChanges) when it calls signalChanged after every
// change of its own state that may change an answer; the answers of a sender
// computed from its own input follow that input (SignalReceiver::
// setDerivedOutput) and need no report of their own. A sender that reports
// nothing is asked every time, as is everything computed from it.
class SignalSender {
public:
    typedef Container::Map<const SignalReceiver*, std::weak_ptr<SignalReceiver>> ReceiverTable;

    SignalSender();
    SignalSender(const SignalSender&) = delete;
    SignalSender& operator=(const SignalSender&) = delete;
    // Leaves every connected receiver.
    virtual ~SignalSender();

    // The answer for one receiver; by default the same for every receiver.
    virtual bool isSignalOnFor(const SignalReceiver& receiver) const;
    // isSignalOnFor, for a receiver or a gate computing its own answer: also
    // notes for that answer whether it may be kept (SignalAnswerWatch).
    bool signalFor(const SignalReceiver& receiver) const;
    // Off unless a sender says otherwise.
    virtual bool isSignalOn() const;

    bool hasReceivers() const;
    std::uint32_t getReceiverCount() const;
    bool isConnectedTo(const SignalReceiver& receiver) const;
    bool reportsChanges() const { return reporting; }

protected:
    // Off by default.
    void setReportsChanges(bool value) { reporting = value; }
    // Every answer this sender gives may have changed: the kept answers of
    // its receivers, and of everything computed from them, are dropped. Runs
    // in time that follows the receivers reached, never recursing, and
    // calls nothing back.
    void signalChanged();

private:
    friend bool connectSignal(const std::weak_ptr<SignalSender>& sender,
                              const std::weak_ptr<SignalReceiver>& receiver);
    friend class SignalReceiver;

    ReceiverTable receivers;
    bool reporting;
};

}  // namespace TWSignal
}  // namespace Project
