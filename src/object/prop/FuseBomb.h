#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "object/prop/BaseTimedBomb.h"
#include "object/prop/PlainHoldable.h"

namespace Project {
namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace TWObject {

class FlameObject;

// A bomb with a fuse: when the fuse flame catches fire, or an explosion
// reaches the bomb, the fuse timer starts, the glow flashes faster and
// faster, and when it runs out the bomb explodes and is gone. It always
// shows its own sprite and uses its own shapes ("prop/fuseBomb", whose
// "flameOrigin", "flameShape", "flameIgniteBody" and "flameIgniteFuse"
// entries place the fuse flame) and impact sounds.
class FuseBomb : public PlainHoldable, public BaseTimedBomb {
public:
    FuseBomb();
    ~FuseBomb() override;

    // The map object's position and rotation only.
    void parse(TWMap::ParseContext& context) override;
    // The body, the sprite and the fuse flame, out.
    void addedToWorld(World::GameWorld& world) override;
    // Moves the flame; starts the timer once the flame burns; explodes
    // once the timer is done.
    void updatePhase4(World::PhaseContext& context) override;
    // The glow follows the flash of the timer.
    void updatePhase6(World::PhaseContext& context) override;
    // Starts the timer (the flame stays out), then the prop's own scaling.
    bool hitByExplosion(const Physics::RayCastHit& hit, Math::Vector2& force) override;
    Math::Angle getHoldAngle() const override { return Math::Angle(); }

    // Empty when "prop/fuseBomb" lacks the flame's shapes.
    const std::shared_ptr<FlameObject>& getFlame() const { return flame; }

private:
    void placeFlame();

    std::shared_ptr<FlameObject> flame;
    std::shared_ptr<const Spatial::ShapeList> igniteShapes;
    // Where the body stood when the flame was placed last: a bomb at rest
    // (most of a level's bombs, most of the time) leaves its flame there.
    bool flamePlaced = false;
    Math::Vector2 placedPosition;
    double placedAngle = 0.0;
};

}  // namespace TWObject
}  // namespace Project
