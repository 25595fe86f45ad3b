#pragma once

#include "effect/FadingEffect.h"
#include "effect/RenderEffect.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"

namespace Project {
namespace TWRender {

// The ring of points that marks where a weapon-confiscation gate took a
// weapon from the player: it grows from the weapon's position, at one rate
// until a delay has passed and at a slower rate from then on, and fades.
class WeaponConfiscateEffect : public RenderEffect, public FadingEffect {
public:
    // Reads "effect.weaponConf.initialPartVelocity", "...particleSlowDelay"
    // and "...lifetime" (the fade's duration); keeps handles on
    // "effect.weaponConf.numParticles" and "...particleSize", which every
    // draw reads again.
    explicit WeaponConfiscateEffect(const Math::Vector2& centre);
    ~WeaponConfiscateEffect() override;

    const Math::Vector2& getCentre() const { return centre; }
    double getRadius() const { return radius; }
    double getVelocity() const { return velocity; }

    bool inPhase6() const override { return true; }
    // Removes the effect once finished; otherwise counts the delay down by
    // the frame's time (taking "effect.weaponConf.slowPartVelocity" when a
    // positive delay runs out) and grows the radius by the frame's share of
    // the velocity.
    void updatePhase6(World::PhaseContext& context) override;
    // The ring's points, evenly spread, in white at the fade's alpha, each
    // "effect.weaponConf.particleSize" world units across on the screen. The
    // GL point size is 1 afterwards.
    void render(Render::RenderingInterface& renderer) override;

private:
    Math::Vector2 centre;
    double radius;
    double velocity;  // world units per second
    Timing::Time slowDelay;
    Setting::SettingHandle particleCount;
    Setting::SettingHandle particleSize;
};

}  // namespace TWRender
}  // namespace Project
