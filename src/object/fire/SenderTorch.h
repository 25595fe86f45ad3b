#pragma once

#include "foundation/signal/SignalSender.h"
#include "object/fire/Torch.h"

namespace Project {
namespace TWObject {

// A plain torch that sends its signal while it burns, and glows while it
// sends: lighting it with another flame drives a logic network.
class SenderTorch : public Torch, public TWSignal::SignalSender {
public:
    SenderTorch();
    ~SenderTorch() override;

    // The flame is lit.
    bool isSignalOn() const override;
    // As a torch, and the sender of its map object's "receiver" links.
    void parse(TWMap::ParseContext& context) override;

    bool inPhase6() const override { return true; }
    // The sprite's glow shows the signal.
    void updatePhase6(World::PhaseContext& context) override;
};

}  // namespace TWObject
}  // namespace Project
