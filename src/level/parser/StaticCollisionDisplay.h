#pragma once

namespace Project {
namespace OpenGL {
class Color;
}  // namespace OpenGL

namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace TWMap {

// What the level loader fills while it builds the static walls of a level
// that asks to show them: one list of wall shapes and one colour per wall
// type (0 to 5, StaticWallTypes.h). The drawing itself belongs to the game;
// its renderable implements this and is made through the factory registry.
class StaticCollisionDisplay {
public:
    virtual ~StaticCollisionDisplay();
    // Keeps a copy of the shape in the list of the wall type.
    virtual void addShape(int wallType, const Spatial::SpatialObject2D& shape) = 0;
    virtual void setColor(int wallType, const OpenGL::Color& color) = 0;
};

}  // namespace TWMap
}  // namespace Project
