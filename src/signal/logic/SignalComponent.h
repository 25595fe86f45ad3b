#pragma once

#include "foundation/signal/SignalPass.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWSignal {

// An invisible level object inside a signal network: its own receiver is its
// one unnamed input, its sender its output. Gates compute their output when
// asked; the stateful components (delays, bits, oscillators, timers, trigger
// delays, switchers) change state once per step in world phase 4.
//
// Here: output off, no world phase, nothing parsed, no links.
class SignalComponent : public SignalReceiver,
                        public SignalSender,
                        public TWMap::SelfParsingObject,
                        public World::WorldObject {
public:
    SignalComponent();
    ~SignalComponent() override;

    // A component's state is its output; its input is asked through
    // SignalReceiver::isSignalOn.
    using SignalSender::isSignalOn;

protected:
    // The world's game time; 0 without a world.
    static Timing::Time getWorldTime();
    // For the components whose output is computed from their input alone
    // (and from state of their own that they report): receivers may keep
    // its answers until a sender above reports a change.
    void deriveOutputFromInput();
    // For the components that compute their output when asked: compute's
    // answer, computed once per signal pass and kept for the rest of it
    // (SignalPass.h), so that gates sharing inputs cost one evaluation each
    // per query and a loop of them answers off.
    template <typename Compute>
    bool computeOnce(Compute compute) const {
        return memo.evaluate(compute);
    }

private:
    mutable SignalMemo memo;
};

}  // namespace TWSignal
}  // namespace Project
