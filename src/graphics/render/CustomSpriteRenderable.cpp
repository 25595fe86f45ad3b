/*
 * Keeps an optional bounding object covering the sprite where it is drawn: setSprite, setOrigin
 * and setBounds place it at once when bounds are set, and placementChanged places it only when the
 * sprite instance's composed transform has changed since the last placement.
 */
#include "graphics/render/CustomSpriteRenderable.h"

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/RenderableBoundingObject.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

CustomSpriteRenderable::CustomSpriteRenderable(const std::weak_ptr<const Texture::Sprite>& sprite)
    : bounds(), placedTransform(), origin(), originLocked(false), sprite(sprite) {}

CustomSpriteRenderable::~CustomSpriteRenderable() {}

void CustomSpriteRenderable::setSprite(const std::weak_ptr<const Texture::Sprite>& value) {
    sprite = value;
    if (bounds) placeBounds();
}

void CustomSpriteRenderable::setOrigin(const Math::Vector2& point) {
    // Lights and bodies at rest set the same origin every frame.
    if (point == origin) return;
    origin = point;
    if (bounds) placeBounds();
}

void CustomSpriteRenderable::setBounds(const std::shared_ptr<RenderableBoundingObject>& value) {
    bounds = value;
    if (bounds) placeBounds();
}

void CustomSpriteRenderable::placementChanged() {
    // Skips placing when the transform equals the one recorded at the last placeBounds, as for a
    // body at rest each frame.
    if (bounds && !(getSpriteInstance().getComposedTransform() == placedTransform)) placeBounds();
}

void CustomSpriteRenderable::placeBounds() {
    // Recorded even when the sprite is gone, so placementChanged does not retry until the
    // transform changes.
    placedTransform = getSpriteInstance().getComposedTransform();
    std::shared_ptr<const Texture::Sprite> live = sprite.lock();
    if (live) bounds->cover(getSpriteInstance().getBounds(*live, origin));
}

}  // namespace Render
}  // namespace Project
