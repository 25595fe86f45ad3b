#pragma once

#include <memory>

#include "effect/FadingEffect.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace TWRender {

// A short-lived picture in the world: at once a world object (it updates
// once a frame in the effect phase) and a renderable (it draws itself in the
// world's depth order through the lighting pass). The world is its only
// owner; once it has played it asks the world to drop it, and that is its
// end. Concrete effects also derive from FadingEffect.
class RenderEffect : public World::WorldObject, public Render::BaseRenderable {
public:
    RenderEffect();
    ~RenderEffect() override;

    // Drops the world's reference to this effect (through its self
    // reference, so that it lives until the call returns); the world's phase
    // and render lists let go of it by themselves. Nothing outside a world.
    void removeFromWorld();

protected:
    // The first step of every effect's update: removeFromWorld once the
    // fade has run out. True when it did (nothing is left to update).
    bool removeWhenFinished(const FadingEffect& fade);
};

// Makes the world the effect's owner: wraps the new effect, adds it to the
// game world as a kept world object and to the world's renderables without
// keeping it there too, and returns it. A null effect gives an empty pointer
// and touches nothing. Without a world the caller's pointer is its only
// owner.
std::shared_ptr<RenderEffect> spawnRenderEffect(RenderEffect* effect);

}  // namespace TWRender
}  // namespace Project
