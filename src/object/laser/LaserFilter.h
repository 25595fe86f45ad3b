#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "object/fixture/AnchorableFixture.h"
#include "object/laser/LaserTarget.h"

namespace Project {
namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render
namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace TWObject {

// A pane of colour that beams pass through: a green or blue filter
// ("LaserFilterType") turns cyan and white into its colour, passes its own
// and stops the other; any other filter passes every beam unchanged. Its
// shape list is named by its type's meta text; it takes no part in signals.
class LaserFilter : public AnchorableFixture, public LaserTarget {
public:
    LaserFilter();
    ~LaserFilter() override;

    // Position, filter type, sprite and shape list.
    void parse(TWMap::ParseContext& context) override;
    // A static body with the shape list's fixtures and the sprite tinted in
    // the filter's colour.
    void addedToWorld(World::GameWorld& world) override;

    // Continues the beam from the hit point, the same way, in the colour
    // the filter lets through, unless it stops it.
    bool laserHit(const Physics::RayCastHit& hit, const LaserRay& ray, LaserRay& next) override;

    bool inPhase6() const override;
    void updatePhase6(World::PhaseContext& context) override;

    int getFilterType() const { return filterType; }

private:
    Math::Vector2 position;
    int filterType;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> renderable;
    std::shared_ptr<const Spatial::ShapeList> shapeList;
};

}  // namespace TWObject
}  // namespace Project
