#pragma once

#include <memory>

namespace Project {
namespace TWSignal {

class SignalReceiver;
class SignalSender;

// Connects a sender to a receiver: records the receiver in the sender's table
// and the sender in the receiver's. False, and nothing is recorded, when
// either reference has expired. Connecting a pair again keeps one entry on
// each side (the stored references are replaced).
bool connectSignal(const std::weak_ptr<SignalSender>& sender, const std::weak_ptr<SignalReceiver>& receiver);

}  // namespace TWSignal
}  // namespace Project
