/*
 * Draws one tileset's tiles. addTile clones each placed convex polygon, keeps it in tiles, files a
 * weak reference to it in the tree, and computes per-vertex texture coordinates into a list named
 * by the polygon's owner pointer. render binds the sprite and lets the tree call applyWeak for
 * each tile it finds; applyWeak reads the coordinates back through the owner pointer. The tiles
 * vector is what keeps each polygon alive, since the tree holds only weak references.
 */
#include "graphics/render/TilesetRenderable.h"

#include <GL/glew.h>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/SpatialRelation.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Render {

namespace {

// The tree's box: a level's usual extent about the origin. Tiles beyond it
// are still held, by the root.
Spatial::AlignedBox2D indexBox() { return Spatial::AlignedBox2D(1000, 1000, Math::Vector2(0, 0)); }

const std::uint32_t indexMaxObjects = 8;
const double indexMinExtent = 0.01;
const int indexStraddleLimit = 8;

}  // namespace

// For example, point (32, 16) of a 128 by 64 sprite with origin (0, 0) becomes (0.25, 0.25).
Math::Vector2 textureCoordinate(const Math::Vector2& position, const Texture::Sprite& sprite) {
    Math::Vector2 size = sprite.getSize();
    return Math::Vector2(position.x() / size.x(), position.y() / size.y()) + sprite.getOrigin();
}

TilesetRenderable::TilesetRenderable(const std::shared_ptr<const Texture::Sprite>& sprite)
    : sprite(sprite), index(indexBox(), indexMaxObjects, indexMinExtent, indexStraddleLimit) {}

TilesetRenderable::~TilesetRenderable() {}

void TilesetRenderable::addTile(const Spatial::SpatialObject2D& shape,
                                const Container::Vector<Math::Vector2>& tileVertices) {
    if (!sprite) return;
    std::shared_ptr<Spatial::SpatialObject2D> copy(shape.clone());
    std::shared_ptr<Spatial::BaseConvexPolygon2D> polygon =
        std::dynamic_pointer_cast<Spatial::BaseConvexPolygon2D>(copy);
    // Only convex polygons are kept; the clone of any other shape is released on return.
    if (!polygon) return;
    tiles.add(polygon);
    // The weak reference comes from copy, which shares ownership with the polygon in tiles, so it
    // stays valid while that entry exists.
    index.add(std::weak_ptr<Spatial::SpatialObject2D>(copy));

    // The new list is appended and referred to by address; the polygon's owner pointer is set to
    // it before any coordinate is filled.
    CoordinateList& coordinates = *texCoordLists.insert(texCoordLists.end(), CoordinateList());
    polygon->setOwner(&coordinates);
    std::uint32_t count = polygon->getVertexCount();
    coordinates.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A missing tile vertex maps to (0, 0), which textureCoordinate turns into the sprite's
        // origin.
        Math::Vector2 tileVertex = i < tileVertices.size() ? tileVertices.get(i) : Math::Vector2(0, 0);
        coordinates.set(i, textureCoordinate(tileVertex, *sprite));
    }
}

bool TilesetRenderable::isVisible(RenderRegistryInterface&) {
    return sprite != nullptr && getRenderState().isVisible();
}

void TilesetRenderable::render(RenderingInterface& renderer) {
    if (!sprite) return;
    renderer.bindSpriteWeak(sprite);
    const Spatial::SpatialObject2D* region = renderer.getViewRegion();
    if (region) {
        // Bounds that meet the view, not every tile of the nodes it reaches:
        // tiles beyond the tree's box all sit in the root, and in a big level
        // that is most of them. The tiles drawn keep their order.
        index.query(*region, Spatial::BoundsOverlap, *this);
    } else {
        // Without a view region, every tile in the tree is drawn.
        index.forEach(*this);
    }
}

void TilesetRenderable::applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& tile) {
    std::shared_ptr<Spatial::SpatialObject2D> shape = tile.lock();
    if (!shape) return;
    const Spatial::BaseConvexPolygon2D* polygon = dynamic_cast<const Spatial::BaseConvexPolygon2D*>(shape.get());
    // The owner pointer is read as the tile's coordinate list, as addTile set it for each polygon
    // it added.
    const CoordinateList* coordinates = static_cast<const CoordinateList*>(shape->getOwner());
    if (!polygon || !coordinates || coordinates->isEmpty()) return;
    std::uint32_t count = polygon->getVertexCount();
    glBegin(OpenGL::primitiveForVertexCount(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        // The modulo reuses coordinates from the start when the list is shorter than the vertex
        // count; lists made by addTile have one coordinate per vertex.
        const Math::Vector2& coordinate = coordinates->get(i % coordinates->size());
        Math::Vector2 vertex = polygon->getVertex(i);
        glTexCoord2d(coordinate.x(), coordinate.y());
        glVertex2d(vertex.x(), vertex.y());
    }
    glEnd();
}

}  // namespace Render
}  // namespace Project
