/*
 * Draws each layer's sprite through that layer's own instance at the one shared position, in the
 * order getLayers yields them.
 */
#include "graphics/render/LayeredSpriteRenderable.h"

#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

LayeredSpriteRenderable::LayeredSpriteRenderable() : position() {}

LayeredSpriteRenderable::~LayeredSpriteRenderable() {}

void LayeredSpriteRenderable::render(RenderingInterface& renderer) {
    Iterator::Iterator<std::shared_ptr<SpriteLayer>> it = getLayers();
    while (it.hasNext()) {
        std::shared_ptr<SpriteLayer> layer = it.next();
        // A null layer, a layer without a sprite, or one whose sprite fails to bind is skipped,
        // and its colours are never applied.
        if (!layer || !layer->sprite || !renderer.bindSprite(layer->sprite.get())) continue;
        renderer.applyColorPack(layer->colors);
        layer->instance.draw(*layer->sprite, position);
    }
}

}  // namespace Render
}  // namespace Project
