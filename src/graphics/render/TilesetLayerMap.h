#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "graphics/render/RenderState.h"
#include "graphics/render/Renderable.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace Render {

class TilesetRenderable;

// The decorative tiles of a level, by tile layer and, inside each layer, by
// tileset sprite: one TilesetRenderable per (layer, sprite), drawn at the
// layer's depth in the layer's render layer. The level loader fills it; the
// world holds it as one renderable.
class TilesetLayerMap : public Renderable {
public:
    struct Tileset {
        std::shared_ptr<TilesetRenderable> renderable;  // empty when created
    };

    struct Layer {
        Layer();
        Layer(double depth, RenderState::Layer layer);

        double depth;
        // By the sprite's resource name.
        Container::Map<std::string, Tileset> tilesets;
        // Any layer but renderLayer and lightLayer is drawn by no pass.
        RenderState::Layer layer;
    };

    // No layers.
    TilesetLayerMap();
    ~TilesetLayerMap() override;

    // False, and nothing changes, when a layer of that name exists.
    bool addLayer(const std::string& name, double depth, RenderState::Layer layer);
    // Adds the tile (its placed shape and its region of the tileset, see
    // TilesetRenderable::addTile) to the renderable of the sprite in the
    // named layer, made on first use with the layer's depth and render
    // layer. False without a sprite or for a layer never added.
    bool addTile(const Spatial::SpatialObject2D& shape, const Container::Vector<Math::Vector2>& tileVertices,
                 const std::string& layerName, const std::shared_ptr<const Texture::Sprite>& sprite);
    // Every layer with its tilesets and renderables.
    void clear();

    std::uint32_t getLayerCount() const { return layers.size(); }
    // Null for a name never added.
    const Layer* findLayer(const std::string& name) const { return layers.getPointer(name); }

    // Each layer in name order, each tileset in key order: the tileset's
    // renderable when it is visible.
    void submit(RenderRegistryInterface& registry) override;

private:
    Container::Map<std::string, Layer> layers;
};

}  // namespace Render
}  // namespace Project
