#pragma once

// The shape type codes, their keys (the kind names of the shape text form) and
// the names shown for shapes in lists and editors.

#include <string>

namespace Project {
namespace Spatial {

// Codes returned by SpatialObject2D::getType. The numbers are stored in files
// and used for dispatch between shapes, so they never change.
enum SpatialType : int {
    TypeVertex = 0,
    TypeLineSegment = 1,
    TypeCircle = 2,
    TypeAlignedBox = 3,
    TypeOrientedBox = 4,
    TypeTriangle = 5,
    TypePolygon = 6,
    TypeLineStrip = 7,
    TypeCurve = 8,
    TypeComposite = 9,
    TypeInheritor = 10,
    TypeCount = 11  // also the answer for "no such type"
};

// "vertex", "line", ...; empty for a code outside 0 to 10.
std::string spatialTypeKey(int code);
// "Vertex", "Line Segment", ...; empty for a code outside 0 to 10.
std::string spatialTypeDisplayName(int code);
// The code whose key equals text exactly (case matters); TypeCount when none.
SpatialType spatialTypeFromKey(const std::string& text);
// Aligned box, oriented box, triangle and polygon: the shapes whose geometry is
// a closed list of vertices.
bool isConvexPolygonType(int code);

}  // namespace Spatial
}  // namespace Project
