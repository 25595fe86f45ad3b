#include "graphics/render/BaseSpriteRenderable.h"

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "graphics/render/RenderRegistryInterface.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

BaseSpriteRenderable::BaseSpriteRenderable() : instance() {}

BaseSpriteRenderable::~BaseSpriteRenderable() {}

namespace {

// How far beyond the view a sprite's bounds may lie and still be drawn, as a
// share of the view's size: drawing never reaches past the mapped vertices,
// so this only guards against rounding at the view's edge.
const double viewMarginShare = 0.05;

// Whether the box meets the view widened by the margin (touching counts).
bool meetsView(const Spatial::AlignedBox2D& box, const Spatial::SpatialObject2D& view) {
    const Spatial::AlignedBox2D wide = BaseSpriteRenderable::widenedView(view);
    return box.getMaxX() >= wide.getMinX() && box.getMinX() <= wide.getMaxX() && box.getMaxY() >= wide.getMinY() &&
           box.getMinY() <= wide.getMaxY();
}

}  // namespace

Spatial::AlignedBox2D BaseSpriteRenderable::widenedView(const Spatial::SpatialObject2D& view) {
    const double marginX = viewMarginShare * view.getWidth() + 1.0;
    const double marginY = viewMarginShare * view.getHeight() + 1.0;
    return Spatial::AlignedBox2D(Math::Vector2(view.getMinX() - marginX, view.getMinY() - marginY),
                                 Math::Vector2(view.getMaxX() + marginX, view.getMaxY() + marginY));
}

bool BaseSpriteRenderable::isVisible(RenderRegistryInterface& registry) {
    if (!getRenderState().isVisible()) return false;
    std::shared_ptr<const Texture::Sprite> sprite = getSprite().lock();
    if (!sprite) return false;
    // A big level has most of its sprites far off screen: they are neither
    // filed nor drawn. Without a view everything is drawn.
    std::shared_ptr<const Spatial::SpatialObject2D> view = registry.getLayerObject(getLayer());
    return !view || meetsView(instance.getBounds(*sprite, getOriginRef()), *view);
}

void BaseSpriteRenderable::render(RenderingInterface& renderer) {
    std::shared_ptr<const Texture::Sprite> sprite = getSprite().lock();
    // Already locked: binding through the weak pointer would lock it again.
    renderer.bindSprite(sprite.get());
    const OpenGL::Color* tint = getTintColor();
    if (tint) renderer.applyColor(*tint);
    if (sprite) instance.draw(*sprite, getOriginRef());
}

const OpenGL::Color* BaseSpriteRenderable::getTintColor() const { return nullptr; }

void BaseSpriteRenderable::setTransform(const Math::Transform2D& transform) {
    // Bodies at rest set the same placement every frame: recomposing the
    // chain would come to the same for every sleeping crate.
    if (instance.getTransform() == transform) return;
    instance.setTransform(transform);
    placementChanged();
}

void BaseSpriteRenderable::placementChanged() {}

}  // namespace Render
}  // namespace Project
