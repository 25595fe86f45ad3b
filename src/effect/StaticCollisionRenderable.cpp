/*
 * Keeps copies of static wall shapes in one list per wall type and draws them as coloured
 * outlines. The level loader gets one through the factory registered here, then fills it with
 * addShape and setColor before render draws it.
 */
#include "effect/StaticCollisionRenderable.h"

#include "geometry/spatial/SpatialObject2D.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/RenderingInterface.h"
#include "level/parser/ObjectFactoryRegistry.h"

namespace Project {
namespace TWRender {

StaticCollisionRenderable::StaticCollisionRenderable() {
    for (OpenGL::Color& color : colors) color = OpenGL::Color(1, 1, 1, 1);
}

StaticCollisionRenderable::~StaticCollisionRenderable() {}

void StaticCollisionRenderable::addShape(int wallType, const Spatial::SpatialObject2D& shape) {
    if (!isWallType(wallType)) return;
    // A clone is stored, so the loader's own shape may go away after the call.
    shapes[wallType].add(std::shared_ptr<Spatial::SpatialObject2D>(shape.clone()));
}

void StaticCollisionRenderable::setColor(int wallType, const OpenGL::Color& color) {
    if (isWallType(wallType)) colors[wallType] = color;
}

std::uint32_t StaticCollisionRenderable::getShapeCount(int wallType) const {
    // Both getters test the range first because the arrays are indexed directly with the type.
    return isWallType(wallType) ? shapes[wallType].size() : 0;
}

OpenGL::Color StaticCollisionRenderable::getColor(int wallType) const {
    return isWallType(wallType) ? colors[wallType] : OpenGL::Color(1, 1, 1, 1);
}

void StaticCollisionRenderable::render(Render::RenderingInterface& renderer) {
    // Unbinding first makes the outlines untextured, whatever was bound before.
    renderer.unbind();
    for (int wallType = 0; wallType < TWMap::staticWallTypeCount; ++wallType) {
        // Colour is applied once per wall type, so every shape of that type shares it, and a type
        // with no shapes still sets it.
        renderer.applyColor(colors[wallType]);
        renderer.setVertexGlowColor(colors[wallType]);
        const auto& list = shapes[wallType];
        for (std::uint32_t i = 0; i < list.size(); ++i) {
            // A null entry is skipped rather than dereferenced.
            if (list.get(i)) OpenGL::drawSpatialObject(*list.get(i), false);
        }
    }
}

void registerStaticCollisionRenderable(TWMap::ObjectFactoryRegistry& registry) {
    // Each call of the factory gives a fresh, empty drawing, so every map that asks gets its own.
    registry.setStaticCollisionFactory(
        []() -> std::shared_ptr<Render::Renderable> { return std::make_shared<StaticCollisionRenderable>(); });
}

}  // namespace TWRender
}  // namespace Project
