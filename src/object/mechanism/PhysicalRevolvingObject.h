#pragma once

#include <memory>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "geometry/physics/PhysicsParent.h"
#include "object/PropertySettableMap.h"
#include "object/mechanism/Mechanism.h"

namespace Project {
namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render

namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// The base of mechanisms whose one body turns about a pivot: it reads the
// pivot (the map position), the starting angle, the sprite, the settable
// properties the subclass registered and, once per type name for the whole
// run, the shape list its type's "meta:" table names under "shapeList:";
// and it draws the sprite on the body. The subclass makes the body.
class PhysicalRevolvingObject : public Mechanism, public Physics::PhysicsParent, public PropertySettableMap {
public:
    struct MapObjectTypeData {
        std::shared_ptr<const Spatial::ShapeList> shapeList;
    };

    PhysicalRevolvingObject();
    ~PhysicalRevolvingObject() override;

    void parse(TWMap::ParseContext& context) override;
    // The sprite renderable; the subclass makes its body first.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase6() const override { return true; }
    // The sprite follows the body.
    void updatePhase6(World::PhaseContext& context) override;

    virtual void loadTypeData(const Map::MapObject& mapObject);
    virtual void applyTypeData(const MapObjectTypeData& data);
    // A sprite on the body, bounded by the circle about the pivot that holds
    // the sprite at any angle; only with a sprite and a body.
    virtual void createRenderable(World::GameWorld& world);

    const Math::Vector2& getPivot() const { return pivot; }
    const Math::Angle& getStartAngle() const { return startAngle; }
    // The body's angle; the starting angle without a body.
    Math::Angle getBodyAngle() const;
    const std::shared_ptr<const Spatial::ShapeList>& getShapeList() const { return shapeList; }
    const std::shared_ptr<Render::PhysicsBodySpriteRenderable>& getRenderable() const { return renderable; }

    // The cached data of a type name; null before the first object of that
    // type was parsed.
    static const MapObjectTypeData* findTypeData(const std::string& typeName);

protected:
    Math::Vector2 pivot;
    Math::Angle startAngle;
    std::shared_ptr<const Spatial::ShapeList> shapeList;
    std::shared_ptr<const Texture::Sprite> sprite;

private:
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> renderable;
};

}  // namespace TWObject
}  // namespace Project
