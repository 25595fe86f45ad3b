#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "signal/logic/SignalSwitch.h"

namespace Project {
namespace TWSignal {

// Passes on the signal of exactly one of the senders its "sender" links
// list, the one the switch index selects, asking it directly (it is not
// connected to them). Off with no entries, or while the selected entry names
// no sender or its sender is gone.
class SenderSwitch : public SignalSwitch {
public:
    SenderSwitch();
    ~SenderSwitch() override;

    bool isSignalOn() const override;

    bool hasLinksToResolve() const override;
    // One source per entry of the "sender" links in their order: the level
    // object made for the linked map object when it is a sender, else none.
    void resolveLinks(TWMap::ParseContext& context) override;

    std::uint32_t getSourceCount() const { return sources.size(); }

private:
    bool compute() const;

    Container::Vector<std::weak_ptr<SignalSender>> sources;
};

}  // namespace TWSignal
}  // namespace Project
