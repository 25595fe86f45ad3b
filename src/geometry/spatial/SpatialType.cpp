/*
 * Two tables indexed by type code hold the keys and the display names; every lookup by code checks
 * the range first, and the lookup by key scans the key table.
 */
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

namespace {

// Both tables are indexed by type code, so their order must follow the enum: each new type needs
// an entry at its code in both.
const char* const typeKeys[TypeCount] = {
    "vertex", "line", "circle", "abox", "obox", "triangle",
    "polygon", "lineStrip", "curve", "composite", "inheritor"};

const char* const typeDisplayNames[TypeCount] = {
    "Vertex", "Line Segment", "Circle", "Aligned Box", "Oriented Box", "Triangle",
    "Polygon", "Line Strip", "Curve", "Composite", "Inheritor"};

bool isTypeCode(int code) { return code >= 0 && code < TypeCount; }

}  // namespace

std::string spatialTypeKey(int code) {
    return isTypeCode(code) ? typeKeys[code] : std::string();
}

std::string spatialTypeDisplayName(int code) {
    return isTypeCode(code) ? typeDisplayNames[code] : std::string();
}

SpatialType spatialTypeFromKey(const std::string& text) {
    // A linear scan over 11 distinct keys: at most one matches, and anything else, the empty text
    // included, gives TypeCount.
    for (int code = 0; code < TypeCount; ++code) {
        if (text == typeKeys[code]) return static_cast<SpatialType>(code);
    }
    return TypeCount;
}

bool isConvexPolygonType(int code) {
    return code == TypeAlignedBox || code == TypeOrientedBox || code == TypeTriangle ||
           code == TypePolygon;
}

}  // namespace Spatial
}  // namespace Project
