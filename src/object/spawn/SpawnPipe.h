#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalReceiver.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace Render {
class LayeredSpriteRenderableList;
}  // namespace Render

namespace TWObject {

class HoldableObject;

// A fixed pipe that keeps one bomb in play: while it is enabled (its signal
// is on, or nothing is wired to it) and the bomb it made last is gone, it
// makes a fresh one at its mouth. A type named "ImpactBombSpawnPipe" makes
// impact bombs, any other pipe fuse bombs. The bomb belongs to the world:
// carrying it away makes no new one.
class SpawnPipe : public World::WorldObject,
                  public Physics::PhysicsParent,
                  public TWSignal::SignalReceiver,
                  public TWMap::SelfParsingObject {
public:
    enum BombType { FuseBombType = 0, ImpactBombType = 1 };

    SpawnPipe();
    ~SpawnPipe() override;

    // The bomb type, position and rotation, the receiver registration and
    // the drawing: the pipe's sprite, and the bomb symbol at its
    // "symbolOrigin".
    void parse(TWMap::ParseContext& context) override;
    // The static body from "object/spawnPipe/collision", whose
    // "spawnOrigin" shape marks where bombs appear.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    // Makes a bomb when enabled and the last one is gone; glows at full
    // while enabled, at a quarter while not.
    void updatePhase4(World::PhaseContext& context) override;

    int getBombType() const { return bombType; }
    bool isEnabled() const;
    const Math::Vector2& getSpawnPoint() const { return spawnPoint; }
    std::shared_ptr<HoldableObject> getLastBomb() const { return lastBomb.lock(); }
    const std::shared_ptr<Render::LayeredSpriteRenderableList>& getRenderable() const { return renderable; }

private:
    int bombType;
    Math::Vector2 position;
    Math::Angle angle;
    Math::Vector2 spawnPoint;
    std::shared_ptr<Render::LayeredSpriteRenderableList> renderable;
    std::weak_ptr<HoldableObject> lastBomb;
};

// A new bomb of the type at the point, turned by the angle, not yet in any
// world; nothing for an unknown type.
std::shared_ptr<HoldableObject> createSpawnedBomb(int bombType, const Math::Vector2& position,
                                                 const Math::Angle& angle);

}  // namespace TWObject
}  // namespace Project
