/*
 * An expanding, fading outline left where a platform was destroyed. The expansion settings are
 * read once at construction; the slow rate is read when the delay runs out. The phase-6 update
 * removes the effect once its fade has finished and otherwise grows the box. render draws the
 * box's four corners as a weighted line loop, in the colours of the platform kind.
 */
#include "weapon/PlatformDestroyEffect.h"

#include "effect/EffectDrawHelpers.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/RenderingInterface.h"
#include "weapon/PlatformKindColorPack.h"

namespace Project {
namespace TWRender {

PlatformDestroyEffect::PlatformDestroyEffect(const Spatial::AlignedBox2D& box, int kind)
    : box(box),
      kind(kind),
      expandRate(Setting::findSetting("platformGun.destroyEffect.initialExpandRate").getDouble()),
      slowDelay(Setting::findSetting("platformGun.destroyEffect.expandSlowDelay").getInt()),
      startLineWidth(Setting::findSetting("platformGun.destroyEffect.startLineWidth").getFloat()),
      endLineWidth(Setting::findSetting("platformGun.destroyEffect.endLineWidth").getFloat()) {
    // The setting is read as an integer and wrapped in a Timing::Time; it sets how long the fade
    // runs.
    setDuration(Timing::Time(Setting::findSetting("platformGun.destroyEffect.lifetime").getInt()));
}

PlatformDestroyEffect::~PlatformDestroyEffect() {}

void PlatformDestroyEffect::updatePhase6(World::PhaseContext& context) {
    // Once the effect is removed, the box is no longer grown.
    if (removeWhenFinished(*this)) return;
    const Timing::Time& step = context.getTime();
    // The slow rate replaces the fast one for the rest of the effect's life.
    if (countDown(slowDelay, step)) {
        expandRate = Setting::findSetting("platformGun.destroyEffect.slowExpandRate").getDouble();
    }
    // One step's growth on each side: at 0.02 s and a rate of 5, every side moves out 0.1, so the
    // box grows 0.2 in width and in height.
    const double d = step.getSeconds() * expandRate;
    box.setCorners(box.getMinCorner() - Math::Vector2(d, d), box.getMaxCorner() + Math::Vector2(d, d));
}

void PlatformDestroyEffect::render(Render::RenderingInterface& renderer) {
    // The width blends from the end width (fade 0) to the start width (fade 1): with start 4, end
    // 1 and fade 0.25, it is 4·0.25 + 1·0.75 = 1.75 world units before conversion to pixels.
    const float fade = getFadeFloat();
    renderer.unbind();
    renderer.setVertexGlowColor(OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    OpenGL::ColorPack pack = TWWeapon::platformKindColorPack(kind);
    // Component 3 of the colour pack is scaled by the fade, so the outline grows more transparent
    // together with the thinning width.
    pack.scaleComponent(3, fade);
    renderer.applyColorPack(pack);
    const double width = renderer.worldToPixels(startLineWidth * fade + endLineWidth * (1.0f - fade));
    Container::Vector<OpenGL::WeightedVertex> corners(4);
    // Every corner gets the same width, so the loop has an even thickness.
    for (std::uint32_t i = 0; i < box.getVertexCount(); ++i) {
        corners.add(OpenGL::WeightedVertex(box.getVertex(i), width));
    }
    OpenGL::drawWeightedLineLoop(corners);
}

}  // namespace TWRender
}  // namespace Project
