/*
 * Implements the rail's geometry. setSegment caches the direction, length and unit direction
 * together so that projectPoint and the getters need not recompute them. A free helper finds a
 * rail segment in a shape list by its entry name.
 */
#include "object/mechanism/RailObject.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"

namespace Project {
namespace TWObject {

namespace {

// Case-insensitive match against "rail". The size check keeps the loop within both strings, and
// the cast to unsigned char keeps tolower defined for bytes above 127.
bool isRailName(const std::string& name) {
    static const char rail[] = "rail";
    if (name.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != rail[i]) return false;
    }
    return true;
}

}  // namespace

// The default is a unit rail along +x from the origin, so length and unitDirection agree before
// any setSegment.
RailObject::RailObject()
    : renderRail(false),
      segment(Math::Vector2(0, 0), Math::Vector2(1, 0)),
      direction(1, 0),
      unitDirection(1, 0),
      length(1.0) {}

RailObject::~RailObject() {}

void RailObject::setSegment(const Spatial::SpatialObject2D& shape) {
    const Spatial::LineSegment2D* line = dynamic_cast<const Spatial::LineSegment2D*>(&shape);
    if (!line) return;
    segment = Spatial::LineSegment2D(line->getStart(), line->getEnd());
    direction = line->getEnd() - line->getStart();
    length = direction.length();
    // A rail whose ends are equal gets a zero unit direction instead of a division by zero;
    // projectPoint then returns the start for every point.
    unitDirection = length > 0.0 ? direction / length : Math::Vector2(0, 0);
}

bool RailObject::isValid() const { return getStart() != getEnd(); }

Math::Vector2 RailObject::projectPoint(const Math::Vector2& point) const {
    // Example: start (0,0), end (10,0): point (15,3) has a dot product of 15, clamped to 10,
    // giving (10,0); point (-2,5) clamps to 0, the start.
    const double along = std::min(std::max((point - getStart()).dot(unitDirection), 0.0), length);
    return getStart() + unitDirection * along;
}

std::unique_ptr<Spatial::LineSegment2D> findRailSegment(const Spatial::ShapeList& list) {
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const Spatial::ShapeList::ShapeListShape& entry = list.getEntry(i);
        if (!entry.shape || !isRailName(entry.shape->getName())) continue;
        const Spatial::LineSegment2D* line = dynamic_cast<const Spatial::LineSegment2D*>(list.getShape(i));
        if (!line) return std::unique_ptr<Spatial::LineSegment2D>();
        // A new object, owned by the caller apart from the list.
        return std::unique_ptr<Spatial::LineSegment2D>(new Spatial::LineSegment2D(line->getStart(), line->getEnd()));
    }
    return std::unique_ptr<Spatial::LineSegment2D>();
}

}  // namespace TWObject
}  // namespace Project
