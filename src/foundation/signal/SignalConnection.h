#pragma once

#include <cstdint>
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

// A number that changes whenever any pair is connected or leaves the tables
// (one side destroyed), never otherwise: what was learnt of the wiring stays
// true while it keeps its value. Never 0.
std::uint64_t getConnectionGeneration();
// Used by the two sides' destructors when they leave a table.
void noteConnectionRemoved();

}  // namespace TWSignal
}  // namespace Project
