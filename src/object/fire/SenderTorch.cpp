/*
 * A torch that sends a signal while its flame burns and shows that signal as the alpha of its
 * sprite's glow, refreshed each frame in phase 6.
 */
#include "object/fire/SenderTorch.h"

#include "graphics/render/CustomSpriteRenderable.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"
#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

SenderTorch::SenderTorch() {}

SenderTorch::~SenderTorch() {}

bool SenderTorch::isSignalOn() const { return flame->isLit(); }

void SenderTorch::parse(TWMap::ParseContext& context) {
    Torch::parse(context);
    std::shared_ptr<TWSignal::SignalSender> self = std::dynamic_pointer_cast<TWSignal::SignalSender>(context.object);
    if (self && context.signalParser) context.signalParser->addSender(*context.mapObject, self);
}

void SenderTorch::updatePhase6(World::PhaseContext&) {
    // A torch without a sprite has no glow to set.
    if (!sprite) return;
    OpenGL::ColorPack& colors = sprite->getRenderState().getColorPack();
    OpenGL::Color glow = colors.getGlowFactor();
    // Only the alpha is changed; the glow's colour from the sprite stays.
    glow.setAlpha(flame->isLit() ? 1.0f : 0.0f);
    colors.setColor(OpenGL::ColorPack::glowFactorIndex, glow);
}

}  // namespace TWObject
}  // namespace Project
