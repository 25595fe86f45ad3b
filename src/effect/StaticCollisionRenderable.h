#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "graphics/render/BaseRenderable.h"
#include "level/parser/StaticCollisionDisplay.h"
#include "level/parser/StaticWallTypes.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWRender {

// The outlines of a level's static walls, for level makers: a map whose
// "ShowStaticCollision" is true gets one, and the level loader hands it a
// copy of every wall shape with the colour of the wall's type. One list and
// one colour per wall type.
class StaticCollisionRenderable : public Render::BaseRenderable, public TWMap::StaticCollisionDisplay {
public:
    // Empty lists, opaque white colours.
    StaticCollisionRenderable();
    ~StaticCollisionRenderable() override;

    // A type outside 0 to 5 changes nothing.
    void addShape(int wallType, const Spatial::SpatialObject2D& shape) override;
    void setColor(int wallType, const OpenGL::Color& color) override;
    std::uint32_t getShapeCount(int wallType) const;
    // Opaque white outside 0 to 5.
    OpenGL::Color getColor(int wallType) const;

    // Untextured outlines, wall type by wall type, each in its colour (also
    // as the glow colour, so that the outlines show in the dark).
    void render(Render::RenderingInterface& renderer) override;

private:
    static bool isWallType(int wallType) { return wallType >= 0 && wallType < TWMap::staticWallTypeCount; }

    Container::Vector<std::shared_ptr<Spatial::SpatialObject2D>> shapes[TWMap::staticWallTypeCount];
    OpenGL::Color colors[TWMap::staticWallTypeCount];
};

// Lets the level loader make the drawing for maps that ask for it.
void registerStaticCollisionRenderable(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWRender
}  // namespace Project
