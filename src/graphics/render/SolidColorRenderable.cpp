/*
 * Keeps owned copies of filled shapes with their running bounds and, after buildIndex, a tree over
 * them. render draws through the tree once it is built; otherwise it draws every shape after one
 * bounds test against the view. Shapes added before buildIndex are inserted there, and shapes
 * added later go straight into the tree, whose box was fixed from the bounds known at build time.
 */
#include "graphics/render/SolidColorRenderable.h"

#include "geometry/spatial/SpatialRelation.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/opengl/SpatialObjectDraw.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace Render {

namespace {

// A zero-size box at the origin; the first added shape's bounds replace it.
Spatial::AlignedBox2D emptyBox() { return Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2()); }

// The tree parameters of every index in the game: at most 8 shapes a node,
// nodes no smaller than 0.01, at most 8 straddling shapes.
const std::uint32_t indexMaxObjects = 8;
const double indexMinExtent = 0.01;
const int indexStraddleLimit = 8;

}  // namespace

SolidColorRenderable::SolidColorRenderable()
    : shapes(),
      bounds(emptyBox()),
      index(emptyBox(), indexMaxObjects, indexMinExtent, indexStraddleLimit),
      lighting(),
      useIndex(false) {}

SolidColorRenderable::~SolidColorRenderable() {}

void SolidColorRenderable::addShape(const Spatial::SpatialObject2D& shape) {
    std::shared_ptr<Spatial::SpatialObject2D> copy(shape.clone());
    shapes.pushBack(copy);
    // The first shape sets the bounds outright, so the zero box at the origin never widens them.
    if (shapes.size() == 1) {
        bounds.setToBoundsOf(*copy);
    } else {
        bounds.includeBounds(*copy);
    }
    if (useIndex) index.insert(copy);
}

void SolidColorRenderable::buildIndex() {
    if (useIndex) return;
    // The tree's box comes from the bounds of the shapes so far; shapes added after this may lie
    // outside it.
    index.setBounds(bounds);
    for (uint32_t i = 0; i < shapes.size(); ++i) index.insert(shapes.get(i));
    useIndex = true;
}

void SolidColorRenderable::render(RenderingInterface& renderer) {
    renderer.unbind();
    renderer.applyLightingColors(lighting);
    const Spatial::SpatialObject2D* region = renderer.getViewRegion();
    // With no view region nothing is drawn, though the texture unbind and the lighting colours
    // have already been sent.
    if (!region) return;
    if (useIndex) {
        OpenGL::SpatialObjectDraw draw(true);
        index.query(*region, Spatial::Any, draw);
        return;
    }
    // One test of the whole bounds decides for every shape: either all are drawn or none.
    if (!region->intersects(bounds)) return;
    for (uint32_t i = 0; i < shapes.size(); ++i) OpenGL::drawSpatialObject(*shapes.get(i), true);
}

}  // namespace Render
}  // namespace Project
