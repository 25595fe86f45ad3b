#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree2D.h"
#include "graphics/opengl/LightingColors.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Render {

// A set of filled shapes in one solid colour (the render state's), such as
// the coloured static walls of a level. A level with many wall shapes has
// them indexed once they are all added, so that only those near the view
// are drawn.
class SolidColorRenderable : public BaseRenderable {
public:
    // No shapes, black lighting colours, no index.
    SolidColorRenderable();
    ~SolidColorRenderable() override;

    // A copy of shape; the bounds grow to hold it, and once the index is
    // built the copy goes into it too.
    void addShape(const Spatial::SpatialObject2D& shape);
    // Indexes every shape added so far over their bounds; later calls do
    // nothing.
    void buildIndex();
    bool usesIndex() const { return useIndex; }

    OpenGL::LightingColors& getLightingColors() { return lighting; }
    const Spatial::AlignedBox2D& getBounds() const { return bounds; }
    uint32_t getShapeCount() const { return shapes.size(); }

    // Untextured, every shape filled in the current colour: through the
    // index, the shapes of the tree nodes the view region reaches; without
    // it, all of them once the bounds meet the view region.
    void render(RenderingInterface& renderer) override;

private:
    Container::Vector<std::shared_ptr<Spatial::SpatialObject2D>> shapes;
    Spatial::AlignedBox2D bounds;
    // Holds weak references to the shapes above, so it goes first.
    Spatial::BSPTree2D index;
    OpenGL::LightingColors lighting;
    bool useIndex;
};

}  // namespace Render
}  // namespace Project
