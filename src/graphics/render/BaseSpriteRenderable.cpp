#include "graphics/render/BaseSpriteRenderable.h"

#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

BaseSpriteRenderable::BaseSpriteRenderable() : instance() {}

BaseSpriteRenderable::~BaseSpriteRenderable() {}

bool BaseSpriteRenderable::isVisible(RenderRegistryInterface& registry) {
    return !getSprite().expired() && getRenderState().isVisible();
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

void BaseSpriteRenderable::setTransform(const Math::Transform2D& transform) { instance.setTransform(transform); }

}  // namespace Render
}  // namespace Project
