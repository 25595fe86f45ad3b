#pragma once

#include "signal/logic/SignalComponent.h"

namespace Project {
namespace TWSignal {

// On when any input is on; off with no input. It stops at the first input
// that is on.
// Each input is asked for this gate's receiver, in the table's order, at
// every query; the answer is kept for the rest of the signal pass.
class SignalORGate : public SignalComponent {
public:
    SignalORGate();
    ~SignalORGate() override;

    bool isSignalOn() const override;

private:
    bool compute() const;
};

}  // namespace TWSignal
}  // namespace Project
