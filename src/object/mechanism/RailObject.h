#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/LineSegment2D.h"

namespace Project {
namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace TWObject {

// A straight rail in world units: its two end points, the vector between
// them, its unit direction and its length, and the projection of points
// onto it. "Forward" runs from the start to the end.
class RailObject {
public:
    RailObject();
    virtual ~RailObject();

    // Takes the end points of a line segment; any other shape is ignored.
    virtual void setSegment(const Spatial::SpatialObject2D& shape);

    const Math::Vector2& getStart() const { return segment.getStart(); }
    const Math::Vector2& getEnd() const { return segment.getEnd(); }
    const Spatial::LineSegment2D& getSegment() const { return segment; }
    // End minus start.
    const Math::Vector2& getRailDirection() const { return direction; }
    // (0, 0) for a rail of no length.
    const Math::Vector2& getUnitDirection() const { return unitDirection; }
    double getLength() const { return length; }
    // Whether the end points differ.
    bool isValid() const;
    // The rail point nearest along the rail, clamped to the ends.
    Math::Vector2 projectPoint(const Math::Vector2& point) const;

protected:
    bool renderRail;

private:
    Spatial::LineSegment2D segment;
    Math::Vector2 direction;
    Math::Vector2 unitDirection;
    double length;
};

// A copy of the first line segment of the list whose entry is named "Rail"
// in any letter case; empty when the first such entry is not a segment or
// there is none.
std::unique_ptr<Spatial::LineSegment2D> findRailSegment(const Spatial::ShapeList& list);

}  // namespace TWObject
}  // namespace Project
