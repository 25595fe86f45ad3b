#pragma once

#include <cstdint>

#include "foundation/math/OrientedBoxShape.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/BoundingObject2D.h"
#include "geometry/spatial/Rotatable.h"

namespace Project {
namespace Spatial {

// A rectangle turned to any angle (type code 4): rotated blocks in levels and
// resources, the camera's turned view, the band of a swept circle.
//
// With corner P, unit direction d (the right axis), second axis u = d turned
// counter-clockwise by a quarter, width w and height h (never negative), the
// box is every P + s*w*d + t*h*u for s, t in [0, 1]. Its own extents are
// getBoxWidth / getBoxHeight: getWidth / getHeight are, as for every shape,
// those of the axis-aligned bounds.
//
// Vertices, clockwise: 0 = P, 1 = P + h*u, 2 = P + w*d + h*u, 3 = P + w*d; any
// index above 3 gives vertex 3. Drawing, collision and every query see these
// four (VertexSequence, and the calls on the box itself). A user edits the box
// by two vertices (VertexEditable): 0 the corner P, 1 the far corner
// P + w*d + h*u.
//
// A zero direction cannot be normalised: setDirection ignores it, and a box
// built with one faces along +x.
class OrientedBox2D : public BaseConvexPolygon2D,
                      public BoundingObject2D,
                      public Rotatable,
                      public Math::OrientedBoxShape {
public:
    // Negative sizes are stored as their magnitudes without moving the corner.
    OrientedBox2D(double width, double height, const Math::Vector2& corner, const Math::Vector2& direction);
    // The box spanned by the opposite points a and b in the frame of the
    // direction.
    OrientedBox2D(const Math::Vector2& a, const Math::Vector2& b, const Math::Vector2& direction);
    OrientedBox2D(const OrientedBox2D& other);
    // Takes the other's geometry inside an update bracket.
    OrientedBox2D& operator=(const OrientedBox2D& other);
    ~OrientedBox2D() override;

    double getBoxWidth() const override;
    double getBoxHeight() const override;
    // A negative size moves the corner by it along its axis and is stored as
    // its magnitude, so the box keeps spanning the same far side.
    void setBoxWidth(double width);
    void setBoxHeight(double height);
    const Math::Vector2& getDirection() const;
    Math::Vector2 getRightAxis() const override;
    // The box turns about its corner.
    void setDirection(const Math::Vector2& direction);
    // Makes the second axis point along the vector.
    void setUpDirection(const Math::Vector2& up);
    Math::Vector2 getSecondAxis() const override;
    void setCorner(const Math::Vector2& corner);
    // P, plus w*d when alongWidth, plus h*u when alongHeight.
    Math::Vector2 getCorner(bool alongWidth, bool alongHeight) const override;
    // Coordinates in the box's frame: dot(p - P, d) and dot(p - P, u).
    double toLocalX(const Math::Vector2& p) const;
    double toLocalY(const Math::Vector2& p) const;

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    Math::Vector2 getCenter() const override;
    // The corner P.
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    double getArea() const override;
    // Mirroring keeps the sizes and covers exactly the mirror image.
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    bool intersects(const SpatialObject2D& other) const override;
    bool contains(const SpatialObject2D& other) const override;
    // Edges inside.
    bool containsPoint(const Math::Vector2& p) const override;
    // Against a circle the box is enlarged by the radius with square corners:
    // a circle just off a corner counts as intersecting.
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    SpatialType getType() const override;
    bool isClockwise() const override;

    std::uint32_t traversalVertexCount() const override;
    Math::Vector2 traversalVertex(std::uint32_t i) const override;
    // Editable vertex 1 (the far corner) stretches the box by the offset in
    // its frame; vertex 0 moves the corner and shrinks it by as much, so the
    // far corner stays. Sizes that turn negative flip over through
    // setBoxWidth / setBoxHeight. Any other index changes nothing.
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;

    // The corner becomes the point, the sizes 0; the direction stays.
    void setToPoint(const Math::Vector2& p) override;
    // Grows along either axis of the box's frame to take the point in.
    void includePoint(const Math::Vector2& p) override;
    // The sizes grow by amount about an unchanged centre.
    void grow(double amount) override;

    // The pivot is the corner.
    Math::Vector2 getPivot() const override;
    void rotate(const Math::AngleDelta& a) override;
    void rotate90Clockwise() override;
    void rotate90() override;
    void rotate180() override;

protected:
    // The corner and the far corner; another index gives (0, 0).
    std::uint32_t editableVertexCount() const override;
    Math::Vector2 editableVertex(std::uint32_t i) const override;
    std::uint32_t editableEdgeCount() const override;

private:
    // Stores a direction already of unit length.
    void turnExactly(const Math::Vector2& unit);

    double width;
    double height;
    Math::Vector2 corner;
    Math::Vector2 direction;
};

}  // namespace Spatial
}  // namespace Project
