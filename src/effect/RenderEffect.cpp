/*
 * Ties an effect's life to the game world: spawnRenderEffect hands a new effect to the world as a
 * kept object and a renderable, and removeFromWorld later takes it out again, which
 * removeWhenFinished does once the fade has run out.
 */
#include "effect/RenderEffect.h"

#include "gameworld/GameWorld.h"

namespace Project {
namespace TWRender {

RenderEffect::RenderEffect() {}

RenderEffect::~RenderEffect() {}

void RenderEffect::removeFromWorld() {
    // Locking the self reference keeps the effect alive while the world drops its own; an expired
    // reference skips removal.
    std::shared_ptr<World::WorldObject> self = getSelf().lock();
    World::GameWorld* world = World::GameWorld::getInstance();
    if (self && world) world->removeObject(self.get());
}

bool RenderEffect::removeWhenFinished(const FadingEffect& fade) {
    if (!fade.isFinished()) return false;
    removeFromWorld();
    return true;
}

std::shared_ptr<RenderEffect> spawnRenderEffect(RenderEffect* effect) {
    if (!effect) return std::shared_ptr<RenderEffect>();
    // Ownership is taken at once, so the returned pointer frees the effect even when there is no
    // world.
    std::shared_ptr<RenderEffect> shared(effect);
    World::GameWorld* world = World::GameWorld::getInstance();
    if (world) {
        world->addObject(shared, true);
        world->addRenderable(shared, false);
    }
    return shared;
}

}  // namespace TWRender
}  // namespace Project
