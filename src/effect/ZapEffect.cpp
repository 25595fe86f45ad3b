/*
 * Builds the zapper's bolt once, in the constructor, from settings, and then only waits for the
 * fade. Each phase-6 update removes the effect once the fade has finished. Render draws the fixed
 * vertex list as a weighted strip in white at the fade's alpha.
 */
#include "effect/ZapEffect.h"

#include "effect/EffectDrawHelpers.h"
#include "foundation/math/Color.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/spatial/Circle.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace TWRender {

ZapEffect::ZapEffect(const Math::Vector2& from, const Math::Vector2& to) : from(from), to(to) {
    buildBolt();
    // The depth is read once, so a later change to the setting does not move this bolt.
    getRenderState().setDepth(Setting::findSetting("render.playerEffectDepth").getDouble());
}

ZapEffect::~ZapEffect() {}

void ZapEffect::buildBolt() {
    const double interval = Setting::findSetting("effect.zap.boltInterval").getDouble();
    const double randRadius = Setting::findSetting("effect.zap.boltRandRadius").getDouble();
    const double minWeight = Setting::findSetting("effect.zap.boltMinWeight").getDouble();
    const double maxWeight = Setting::findSetting("effect.zap.boltMaxWeight").getDouble();

    const Math::Vector2 offset = to - from;
    const double length = offset.length();
    // The start vertex is added first, so it stays at index 0; its weight is set to 0 once the
    // inner points are in.
    bolt.add(OpenGL::WeightedVertex(from, 1.0));
    // An interval of 0 or less would never reach the end; the vertex limit
    // bounds a tiny one.
    if (interval > 0 && length > 0) {
        const Math::Vector2 direction = offset / length;
        // Stopping at maxBoltVertices - 1 leaves room for the end vertex. Example: length 100 and
        // interval 30 give inner points at 30, 60 and 90; at 120 the test length > t fails.
        for (double t = interval; length > t && bolt.size() < maxBoltVertices - 1; t += interval) {
            const Math::Vector2 nominal = from + direction * t;
            // Each inner point moves at random within randRadius of its place on the line, which
            // makes the bolt jagged.
            const Math::Vector2 position = Math::randomPointInCircle(Spatial::Circle(nominal, randRadius));
            bolt.add(OpenGL::WeightedVertex(position, Math::randomDouble(minWeight, maxWeight)));
        }
    }
    bolt.first().weight = 0.0;
    // Example: length 20 and interval 30 add no inner point, so the size is 1 and the midpoint
    // becomes the single inner vertex.
    if (bolt.size() < 2) bolt.add(OpenGL::WeightedVertex((from + to) * 0.5, Math::randomDouble(minWeight, maxWeight)));
    bolt.add(OpenGL::WeightedVertex(to, 0.0));
}

// The result is not needed: updating does nothing else.
void ZapEffect::updatePhase6(World::PhaseContext&) { removeWhenFinished(*this); }

void ZapEffect::render(Render::RenderingInterface& renderer) {
    const OpenGL::Color color(OpenGL::Color::white, getFadeFloat());
    renderer.unbind();
    renderer.applyColor(color);
    renderer.setVertexGlowColor(color);
    OpenGL::drawWeightedLineStrip(bolt.getIterator());
}

}  // namespace TWRender
}  // namespace Project
