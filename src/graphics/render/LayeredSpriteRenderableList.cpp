/*
 * Serves the layers from the list that getLayerList lets callers edit, so render draws them in
 * list order.
 */
#include "graphics/render/LayeredSpriteRenderableList.h"

namespace Project {
namespace Render {

LayeredSpriteRenderableList::LayeredSpriteRenderableList() : layers() {}

LayeredSpriteRenderableList::~LayeredSpriteRenderableList() {}

Iterator::Iterator<std::shared_ptr<LayeredSpriteRenderable::SpriteLayer>> LayeredSpriteRenderableList::getLayers()
    const {
    return layers.getIterator();
}

}  // namespace Render
}  // namespace Project
