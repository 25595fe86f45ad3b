#pragma once

#include <cstdint>

#include "foundation/container/Vector.h"
#include "signal/logic/SignalSwitch.h"

namespace Project {
namespace TWSignal {

// Routes its input to exactly one of the receivers its "receiver" links
// list: the one the switch index selects sees it on, every other receiver
// off. Without an input connected it routes "on".
class ReceiverSwitch : public SignalSwitch {
public:
    ReceiverSwitch();
    ~ReceiverSwitch() override;

    // On without a connected input, else the input's state.
    bool isSignalOn() const override;
    // On only for the receiver at the selected position, while on.
    bool isSignalOnFor(const SignalReceiver& receiver) const override;

    bool hasLinksToResolve() const override;
    // One routing entry per entry of the "receiver" links in their order:
    // the receiver the level loader registered for it, or none (the entry
    // then routes to nothing).
    void resolveLinks(TWMap::ParseContext& context) override;

    std::uint32_t getRouteCount() const { return routes.size(); }

private:
    // Identities only, never followed: a receiver that dies leaves its
    // senders and so never asks again.
    Container::Vector<const SignalReceiver*> routes;
};

}  // namespace TWSignal
}  // namespace Project
