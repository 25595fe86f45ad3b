/*
 * Groups decorative tiles first by named layer, then by sprite name. The first time a layer and
 * sprite pair gets a tile, it creates one tileset renderable and stamps it with the layer's depth
 * and render layer. A layer must be added before any tile names it. submit hands each renderable
 * to the registry through its own visibility check.
 */
#include "graphics/render/TilesetLayerMap.h"

#include "graphics/render/TilesetRenderable.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

TilesetLayerMap::Layer::Layer() : depth(0), layer(RenderState::renderLayer) {}

TilesetLayerMap::Layer::Layer(double depth, RenderState::Layer layer) : depth(depth), layer(layer) {}

TilesetLayerMap::TilesetLayerMap() {}

TilesetLayerMap::~TilesetLayerMap() {}

bool TilesetLayerMap::addLayer(const std::string& name, double depth, RenderState::Layer layer) {
    return layers.add(name, Layer(depth, layer));
}

bool TilesetLayerMap::addTile(const Spatial::SpatialObject2D& shape,
                              const Container::Vector<Math::Vector2>& tileVertices, const std::string& layerName,
                              const std::shared_ptr<const Texture::Sprite>& sprite) {
    if (!sprite) return false;
    Layer* layer = layers.getPointer(layerName);
    if (!layer) return false;
    const std::string& key = sprite->getName();
    // Keyed by sprite name, so two sprite objects with the same name share one renderable, which
    // keeps the sprite it was created with.
    Tileset* tileset = layer->tilesets.getPointer(key);
    if (!tileset) {
        layer->tilesets.add(key, Tileset());
        // The pointer is looked up again after the add, because the new element's address is only
        // known once it is in the map.
        tileset = layer->tilesets.getPointer(key);
        tileset->renderable = std::make_shared<TilesetRenderable>(sprite);
        RenderState& state = tileset->renderable->getRenderState();
        // Depth and render layer are set only at creation; tiles added later do not change them.
        state.setDepth(layer->depth);
        state.setLayer(layer->layer);
    }
    tileset->renderable->addTile(shape, tileVertices);
    return true;
}

void TilesetLayerMap::clear() { layers.clear(); }

void TilesetLayerMap::submit(RenderRegistryInterface& registry) {
    for (auto& layer : layers) {
        for (auto& tileset : layer.second.tilesets) {
            // Tilesets whose renderable is empty are skipped.
            if (tileset.second.renderable) tileset.second.renderable->submitIfVisible(registry);
        }
    }
}

}  // namespace Render
}  // namespace Project
