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

private:
    friend bool connectSignal(const std::weak_ptr<SignalSender>& sender,
                              const std::weak_ptr<SignalReceiver>& receiver);
    friend class SignalSender;

    SenderTable senders;
};

}  // namespace TWSignal
}  // namespace Project
