#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/List.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/spatial/BSPTree2D.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Spatial {
class BaseConvexPolygon2D;
class SpatialObject2D;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace Render {

// A point of a tileset image, in the sprite's own units measured from its
// origin, as a texture coordinate: divided by the sprite's size, plus the
// origin (the origin is given as a fraction of the sprite).
Math::Vector2 textureCoordinate(const Math::Vector2& position, const Texture::Sprite& sprite);

// The tiles of one tileset sprite in one tile layer. It keeps its own copies
// of the tile polygons in a tree and draws only those whose bounds meet the
// view, each textured from the tileset with per-vertex coordinates.
//
// Invariant: the owner pointer of every polygon in tiles points at that
// tile's list in texCoordLists (a list, so the addresses stay put).
class TilesetRenderable : public BaseRenderable, public Misc::WeakOperator<Spatial::SpatialObject2D> {
public:
    explicit TilesetRenderable(const std::shared_ptr<const Texture::Sprite>& sprite);
    ~TilesetRenderable() override;

    void setSprite(const std::shared_ptr<const Texture::Sprite>& value) { sprite = value; }
    const std::shared_ptr<const Texture::Sprite>& getSprite() const { return sprite; }

    // Adds a copy of the tile's placed shape (a box, triangle or polygon;
    // any other shape is not taken) with the texture coordinates of its
    // vertices, computed from tileVertices (the tile's region of the
    // tileset, vertex i for polygon vertex i; (0, 0) past its end). Nothing
    // without a sprite.
    void addTile(const Spatial::SpatialObject2D& shape, const Container::Vector<Math::Vector2>& tileVertices);
    std::uint32_t getTileCount() const { return tiles.size(); }

    // A sprite is set and the render state is visible.
    bool isVisible(RenderRegistryInterface& registry) override;
    // The tiles whose bounds meet the view region (all of them without a
    // view region), in the tree's order, bound to the tileset sprite.
    void render(RenderingInterface& renderer) override;
    // Draws one tile; a tile that no longer exists draws nothing.
    void applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& tile) override;

private:
    typedef Container::Vector<Math::Vector2> CoordinateList;

    Container::List<CoordinateList> texCoordLists;
    std::shared_ptr<const Texture::Sprite> sprite;
    Container::Vector<std::shared_ptr<Spatial::BaseConvexPolygon2D>> tiles;
    // Holds weak references to the tiles above.
    Spatial::BSPTree2D index;
};

}  // namespace Render
}  // namespace Project
