/*
 * Draws a fading line as one quad strip of weighted vertices and removes the effect once its fade
 * ends. The fade's alpha sets both the drawn colour and the glow factor.
 */
#include "effect/FadingLineEffect.h"

#include "effect/EffectDrawHelpers.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace TWRender {

FadingLineEffect::FadingLineEffect() : line(false), lineWidth(1.0f) {}

FadingLineEffect::~FadingLineEffect() {}

void FadingLineEffect::updatePhase6(World::PhaseContext&) { removeWhenFinished(*this); }

void FadingLineEffect::render(Render::RenderingInterface& renderer) {
    const OpenGL::Color color(OpenGL::Color::white, getFadeFloat());
    renderer.applyColor(color);
    renderer.applyGlowFactor(color);
    renderer.unbind();
    // Each vertex takes the same width, so the line is even along its length; fewer than two
    // vertices draw nothing.
    Container::Vector<OpenGL::WeightedVertex> vertices(line.getVertexCount());
    for (std::uint32_t i = 0; i < line.getVertexCount(); ++i) {
        vertices.add(OpenGL::WeightedVertex(line.getVertex(i), lineWidth));
    }
    OpenGL::drawWeightedLineStrip(vertices.getIterator());
}

}  // namespace TWRender
}  // namespace Project
