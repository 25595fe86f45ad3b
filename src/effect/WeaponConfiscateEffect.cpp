/*
 * Drives the confiscation ring. The constructor reads its speeds, delay and lifetime from
 * settings. Each phase-6 update checks the fade, switches to the slow velocity once the delay has
 * run out, and grows the radius. Render spreads the points on a circle of that radius around the
 * centre.
 */
#include "effect/WeaponConfiscateEffect.h"

#include <GL/glew.h>

#include <cmath>

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace TWRender {

WeaponConfiscateEffect::WeaponConfiscateEffect(const Math::Vector2& centre)
    : centre(centre),
      radius(0.0),
      velocity(Setting::findSetting("effect.weaponConf.initialPartVelocity").getDouble()),
      slowDelay(Setting::findSetting("effect.weaponConf.particleSlowDelay").getInt()),
      particleCount(Setting::findSetting("effect.weaponConf.numParticles")),
      particleSize(Setting::findSetting("effect.weaponConf.particleSize")) {
    // The fade's duration is read once here, so a later change to the lifetime setting does not
    // affect a ring already spawned.
    setDuration(Timing::Time(Setting::findSetting("effect.weaponConf.lifetime").getInt()));
}

WeaponConfiscateEffect::~WeaponConfiscateEffect() {}

void WeaponConfiscateEffect::updatePhase6(World::PhaseContext& context) {
    // Once removed, the effect neither slows nor grows any more.
    if (removeWhenFinished(*this)) return;
    const Timing::Time& step = context.getTime();
    if (countDown(slowDelay, step)) {
        velocity = Setting::findSetting("effect.weaponConf.slowPartVelocity").getDouble();
    }
    // Example: 200 units per second over a 0.016 second frame adds 3.2 units to the radius.
    radius += step.getSeconds() * velocity;
}

void WeaponConfiscateEffect::render(Render::RenderingInterface& renderer) {
    renderer.unbind();
    const OpenGL::Color color(OpenGL::Color::white, getFadeFloat());
    renderer.applyColor(color);
    renderer.setVertexGlowColor(color);
    const int count = particleCount.getInt();
    // GL refuses a size of 0 or less; the points are then one pixel.
    const double size = renderer.worldToPixels(particleSize.getDouble());
    if (size > 0) glPointSize(static_cast<GLfloat>(size));
    glBegin(GL_POINTS);
    for (int i = 0; i < count; ++i) {
        // Point i sits i/count of a full turn around; with count 8, i = 2 gives PI/2. A count of 0
        // or less runs no iteration, so it never divides by zero.
        const Math::Angle angle(static_cast<double>(i) / count * 2.0 * Math::PI);
        OpenGL::glVertexVector(centre + Math::Vector2(angle) * radius);
    }
    glEnd();
    // Restores the default size so that later point drawing is not left at this ring's size.
    glPointSize(1.0f);
}

}  // namespace TWRender
}  // namespace Project
