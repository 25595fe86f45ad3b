#pragma once

#include <memory>

#include "foundation/signal/SignalReceiver.h"
#include "object/fire/Torch.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace TWObject {

// A torch that burns exactly while its signal is on, or always when nothing
// is wired to it. It never catches fire by itself, never goes out by a
// blocked move and makes no embers; its flame leans along the torch's up
// direction.
class ReceiverTorch : public Torch, public TWSignal::SignalReceiver {
public:
    ReceiverTorch();
    ~ReceiverTorch() override;

    // A fixed lean, not ignitable, not put out by moves.
    void setupFlame() override;
    // As a torch, then shifted sideways and leaning by the torch's turn.
    void updateFlamePosition() override;
    void emitEmber() override {}
    // As a torch, and the object's own signal input.
    void parse(TWMap::ParseContext& context) override;

    bool inPhase4() const override { return true; }
    // Lit by the signal, with its ignite sound when it comes on.
    void updatePhase4(World::PhaseContext& context) override;

private:
    std::shared_ptr<const Audio::Sound> igniteSound;
};

}  // namespace TWObject
}  // namespace Project
