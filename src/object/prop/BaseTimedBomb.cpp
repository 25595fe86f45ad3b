/*
 * Supplies the fuse timing and blast shared by timed bombs. startFuse stamps the start and end
 * times from the game world's clock, and the query methods compare the current world time against
 * them. explode and showFlash act on the bomb object passed in. With no world instance, every time
 * reads as the default time.
 */
#include "object/prop/BaseTimedBomb.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "object/explosion/Explosion.h"
#include "object/prop/PlainHoldable.h"

namespace Project {
namespace TWObject {

BaseTimedBomb::BaseTimedBomb() : lit(false), startTime(), endTime() {}

Timing::Time BaseTimedBomb::now() {
    World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getTime() : Timing::Time();
}

void BaseTimedBomb::startFuse() {
    // Lighting is one-shot: a second call keeps the first start and end times.
    if (lit) return;
    startTime = now();
    // A negative duration setting is clamped to zero, which makes the fuse done at once.
    endTime = startTime + Timing::Time(std::max(0, Setting::findSetting("fuseBomb.fuseDuration").getInt()));
    lit = true;
}

// Done at exactly endTime and after, and never before the fuse is lit.
bool BaseTimedBomb::isFuseDone() const { return lit && !(now() < endTime); }

double BaseTimedBomb::getFuseProgress() const {
    const double length = endTime.getSeconds() - startTime.getSeconds();
    // A zero-length fuse, including an unlit bomb whose times are both default, reports full
    // progress; the negated test also catches NaN. The result is not clamped, so it can exceed 1.
    if (!(length > 0.0)) return 1.0;
    return (now().getSeconds() - startTime.getSeconds()) / length;
}

Timing::Time BaseTimedBomb::getElapsed() const { return now() - startTime; }

float BaseTimedBomb::getFlashValue() const {
    if (!lit) return 0.0f;
    // Past the end (the blast waits for the bomb's next update) the period
    // stays at its minimum.
    const double f = std::min(std::max(getFuseProgress(), 0.0), 1.0);
    const double maxPeriod = Setting::findSetting("fuseBomb.maxFlashPeriodSecs").getDouble();
    const double minPeriod = Setting::findSetting("fuseBomb.minFlashPeriodSecs").getDouble();
    // Linear blend: for example, a maximum of 1.0 s and a minimum of 0.2 s at progress 0.5 give
    // 0.6 s.
    const double period = (1.0 - f) * maxPeriod + f * minPeriod;
    // A period that is zero, negative or NaN gives a steady full flash.
    if (!(period > 0.0)) return 1.0f;
    const double twoPi = 6.283185307179586;
    return static_cast<float>(std::sin(twoPi * getElapsed().getSeconds() / period));
}

void BaseTimedBomb::explode(HoldableObject& bomb) {
    // The bomb's own body is excluded so that the blast does not push the bomb being removed.
    bomb.releaseFromPlayer();
    ExplosionParams params;
    params.ignoredBodies.addBody(bomb.getBody());
    std::shared_ptr<Explosion> explosion =
        createExplosion(bomb.getPosition(), Setting::findSetting("fuseBomb.explosionRadius").getDouble(),
                        Setting::findSetting("fuseBomb.explosionForce").getDouble(), params);
    if (explosion) explosion->playSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "explosion/bomb"));
    // Removal comes last, after the bomb's position and body have been read.
    if (World::GameWorld* world = World::GameWorld::getInstance()) world->removeObject(&bomb);
}

void BaseTimedBomb::showFlash(PlainHoldable& bomb) const {
    const std::shared_ptr<Render::PhysicsBodySpriteRenderable> sprite = bomb.getSpriteRenderable();
    if (!sprite) return;
    // Only the glow factor's alpha changes; its colour channels are kept.
    OpenGL::ColorPack& colors = sprite->getRenderState().getColorPack();
    OpenGL::Color glow = colors.getGlowFactor();
    glow.setAlpha(getFlashValue());
    colors.setColor(OpenGL::ColorPack::glowFactorIndex, glow);
}

}  // namespace TWObject
}  // namespace Project
