#pragma once

#include <memory>

#include "foundation/math/Transform2D.h"
#include "foundation/math/TransformChain.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {
class VertexSequence;
}  // namespace Spatial

namespace Texture {

class Sprite;

// How one object draws a shared sprite: its placement (a base transform
// and the object's own one, plus any pushed for a single draw), flips about
// the world axes through the sprite's pivot, and the shape that is
// textured. The shape's vertices are sprite-relative points and serve as
// texture coordinates at the same time; by default it is the whole sprite,
// the box from (0, 0) to (1, 1).
class SpriteInstance {
public:
    SpriteInstance();
    // Clones the shape.
    SpriteInstance(const SpriteInstance& other);
    SpriteInstance& operator=(const SpriteInstance& other);
    ~SpriteInstance();

    // The object's own placement (chain entry 1).
    void setTransform(const Math::Transform2D& transform);
    const Math::Transform2D& getTransform() const;
    // The placement applied after the object's own one (chain entry 0).
    void setBaseTransform(const Math::Transform2D& transform);
    // Applies before everything else in the chain.
    void pushTransform(const Math::Transform2D& transform);
    const Math::Transform2D& getComposedTransform() const;

    void setFlipX(bool flip) { flipX = flip; }
    void setFlipY(bool flip) { flipY = flip; }
    bool isFlippedX() const { return flipX; }
    bool isFlippedY() const { return flipY; }

    const Spatial::SpatialObject2D& getShape() const { return *shape; }
    // Takes the shape; a null shape is ignored.
    void setShape(std::unique_ptr<Spatial::SpatialObject2D> newShape);

    // The world position of the sprite-relative point p: its offset from
    // the origin in world units, through the placement's scale, rotation
    // and global scale, flipped, then moved by offset and the placement's
    // translation.
    Math::Vector2 mapSpritePoint(const Sprite& sprite, const Math::Vector2& p, const Math::Vector2& offset) const;
    // One primitive over the shape's vertices (nothing for a shape without
    // vertices). The caller binds the texture and sets the colour first.
    void draw(const Sprite& sprite, const Math::Vector2& offset) const;
    // The smallest aligned box holding every mapped vertex of the shape; the
    // empty box at the pivot for a shape without vertices.
    Spatial::AlignedBox2D getBounds(const Sprite& sprite, const Math::Vector2& offset) const;
    // Draws the sprite so that its origin stays at its placed position and
    // the stretch anchor (a sprite-relative point) reaches target: the parts
    // of the shape beyond the origin and beyond the anchor keep their size,
    // the band between them stretches. Only the global scale's size acts;
    // flips, rotation and scale do not. A target on the pivot gives no
    // direction and draws nothing; an anchor on the origin leaves nothing
    // to stretch and draws the sprite plainly.
    void drawStretched(const Sprite& sprite, const Math::Vector2& offset, const Math::Vector2& target,
                       const Math::Vector2& stretchAnchor) const;

private:
    Math::TransformChain chain;
    std::unique_ptr<Spatial::SpatialObject2D> shape;
    // The shape's vertices (the shape itself seen as a sequence), looked up
    // once when the shape is set; null for a shape without vertices.
    const Spatial::VertexSequence* vertices;
    bool flipX;
    bool flipY;
};

}  // namespace Texture
}  // namespace Project
