#pragma once

#include "signal/logic/SignalComponent.h"

namespace Project {
namespace TWSignal {

// On when its inputs do not all agree: with three or more inputs that is
// "not all equal", not parity. Off with one input or none.
// Each input is asked for this gate's receiver, in the table's order, at
// every query; the answer is kept for the rest of the signal pass.
class SignalXORGate : public SignalComponent {
public:
    SignalXORGate();
    ~SignalXORGate() override;

    bool isSignalOn() const override;

private:
    bool compute() const;
};

}  // namespace TWSignal
}  // namespace Project
