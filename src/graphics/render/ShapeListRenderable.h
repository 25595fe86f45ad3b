#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/ShapeRenderOptions.h"

namespace Project {
namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace Render {

// Flat coloured geometry from the solid shapes of a shape list, each shape
// with its own options (filled or outlined, colour, lighting colours,
// circle segments) read from its entry's text after "renderOptions:". The
// signal displays draw their lamps and paths this way.
class ShapeListRenderable : public BaseRenderable {
public:
    struct ShapeEntry {
        std::shared_ptr<Spatial::SpatialObject2D> shape;  // the renderable's own copy
        std::shared_ptr<ShapeRenderOptions> options;      // empty: the defaults
    };

    // Position (0, 0), default options, no shapes.
    ShapeListRenderable();
    ~ShapeListRenderable() override;

    // Added shapes are moved by it; shapes added earlier stay where they are.
    void setPosition(const Math::Vector2& value) { position = value; }
    const Math::Vector2& getPosition() const { return position; }
    ShapeRenderOptions& getDefaultOptions() { return defaultOptions; }

    // Adds every solid entry that holds a shape, in list order, with the
    // options its text gives after the word "renderOptions:", if any.
    void loadShapeList(const Spatial::ShapeList& list);
    // A copy of shape moved by the position; a copy of options when given.
    void addShape(const Spatial::SpatialObject2D& shape, const ShapeRenderOptions* options);
    const Container::Vector<ShapeEntry>& getEntries() const { return entries; }

    // Untextured; each shape in its colour, in entry order.
    void render(RenderingInterface& renderer) override;

private:
    Math::Vector2 position;
    ShapeRenderOptions defaultOptions;
    Container::Vector<ShapeEntry> entries;
};

}  // namespace Render
}  // namespace Project
