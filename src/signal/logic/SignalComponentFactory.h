#pragma once

#include <memory>
#include <string>

namespace Project {
namespace TWSignal {

class SignalComponent;

// The logic component for a map object type name, compared exactly: "ANDGate",
// "NOTGate", "ORGate", "ReceiverSwitch", "SignalBit", "SignalDelay",
// "SignalOscillator", "SignalTimer", "SignalTriggerDelay", "SenderSwitch",
// "XORGate". Empty for any other name.
std::shared_ptr<SignalComponent> createSignalComponent(const std::string& typeName);

}  // namespace TWSignal
}  // namespace Project
