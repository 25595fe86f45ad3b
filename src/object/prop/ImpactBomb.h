#pragma once

#include <memory>

#include "object/prop/BaseTimedBomb.h"
#include "object/prop/PlainHoldable.h"
#include "object/target/ImpactTarget.h"

namespace Project {
namespace TWObject {

// A bomb that a strike starts: an explosion ray, an arrow or the grapple
// claw. The first strike starts the fuse timer and lights the bomb's edge;
// later strikes are refused. It explodes like the fuse bomb when the timer
// ends. Spawn pipes make fresh ones.
class ImpactBomb : public PlainHoldable, public BaseTimedBomb, public TWWeapon::ImpactTarget {
public:
    ImpactBomb();
    ~ImpactBomb() override;

    // The map object's position and rotation only.
    void parse(TWMap::ParseContext& context) override;
    // The body from "prop/impactBomb", the sprite and the edge.
    void addedToWorld(World::GameWorld& world) override;
    // Explodes once the timer is done.
    void updatePhase4(World::PhaseContext& context) override;
    // The glow flashes with the timer; the edge lights once it runs.
    void updatePhase6(World::PhaseContext& context) override;

    // While the timer has not started.
    bool acceptsImpact(std::weak_ptr<Physics::PhysicsBody> body) override;
    // Starts the timer.
    void impact(std::weak_ptr<Physics::PhysicsBody> body) override;

    const std::shared_ptr<Render::PhysicsBodySpriteRenderable>& getEdgeRenderable() const { return edgeRenderable; }
    bool isEdgeLit() const { return edgeLit; }

private:
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> edgeRenderable;
    // Whether the edge shows its lit sprite.
    bool edgeLit;
};

}  // namespace TWObject
}  // namespace Project
