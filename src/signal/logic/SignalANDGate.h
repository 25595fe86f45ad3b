#pragma once

#include "signal/logic/SignalComponent.h"

namespace Project {
namespace TWSignal {

// On when every input is on, and with no input at all; it stops at the first
// input that is off.
// Each input is asked for this gate's receiver, in the table's order, at
// every query; the answer is kept for the rest of the signal pass.
class SignalANDGate : public SignalComponent {
public:
    SignalANDGate();
    ~SignalANDGate() override;

    bool isSignalOn() const override;

private:
    bool compute() const;
};

}  // namespace TWSignal
}  // namespace Project
