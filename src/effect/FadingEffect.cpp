/*
 * Measures an effect's fade against the game world's clock. With no world, now() gives the start
 * itself, so the fade holds at 1, and the effect counts as finished only for a duration of 0 or
 * less.
 */
#include "effect/FadingEffect.h"

#include "gameworld/GameWorld.h"

namespace Project {
namespace TWRender {

namespace {

Timing::Time worldTime() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getTime() : Timing::Time();
}

}  // namespace

FadingEffect::FadingEffect() : start(worldTime()), duration() {}

FadingEffect::~FadingEffect() {}

Timing::Time FadingEffect::now() const {
    return World::GameWorld::hasInstance() ? worldTime() : start;
}

double FadingEffect::getFade() const {
    const Timing::Time current = now();
    if (current < start) return 1.0;
    // Guards the division below: a zero duration counts as faded out at once.
    if (duration.getSeconds() == 0.0) return 0.0;
    return 1.0 - (current - start).getSeconds() / duration.getSeconds();
}

bool FadingEffect::isFinished() const { return now() >= start + duration; }

bool FadingEffect::countDown(Timing::Time& delay, const Timing::Time& step) {
    if (delay <= Timing::Time()) return false;
    delay -= step;
    return delay <= Timing::Time();
}

}  // namespace TWRender
}  // namespace Project
