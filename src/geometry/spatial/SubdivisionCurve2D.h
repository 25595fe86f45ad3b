#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "geometry/spatial/LineStrip2D.h"

namespace Project {
namespace Spatial {

// Subdivision schemes of a curve. The numbers are stored in files.
enum SubdivisionScheme {
    SchemeQuadratic = 0,     // "quad": quadratic B-spline (corner cutting), 3 points or more
    SchemeCubic = 1,         // "cubic": cubic B-spline, 4 points or more
    SchemeFourPoint = 2,     // "dynLevin": four-point interpolating scheme, 3 points or more
    SchemeCount = 3          // also the answer for "no such scheme"
};

// The key of a scheme code ("quad", "cubic", "dynLevin"); empty for any other.
std::string subdivisionSchemeName(int scheme);
// The code whose key equals text exactly (case matters); SchemeCount when none.
int subdivisionSchemeFromName(const std::string& text);

// A smooth curve (type code 8) given by a control polygon: a line strip whose
// stored vertices are control points, a subdivision scheme and a number of
// subdivision steps. Editing acts on the control points; every geometric
// question is answered over the polyline that the steps produce (the control
// polygon itself at level 0). Curved walls and paths in levels and shape
// lists are made of it; the physics layer turns the polyline into chains.
//
// The polyline is cached and made again on demand after a change, at most
// once per batch of changes and always before anyone reads the curve's
// geometry: containers told of a change therefore see the new bounds, also
// when the outermost bracket was opened by a caller.
//
// With too few control points for the scheme at a level of 1 or more the
// polyline is empty: the curve has no traversal vertices and no edges, and
// sits at its first control point. Levels below 0 count as 0; the level is
// not bounded here, so readers of curves from files must bound it (each step
// doubles the points).
class SubdivisionCurve2D : public LineStrip2D {
public:
    // Open, no control points, level 0, scheme "quad".
    SubdivisionCurve2D();
    // The control points in order.
    SubdivisionCurve2D(Iterator::Iterator<Math::Vector2> points, bool loop);
    SubdivisionCurve2D(const SubdivisionCurve2D& other);
    // Takes the other's control points, loop flag, level and scheme inside
    // one update bracket.
    SubdivisionCurve2D& operator=(const SubdivisionCurve2D& other);
    ~SubdivisionCurve2D() override;

    int getSubdivisionLevel() const;
    void setSubdivisionLevel(int level);
    int getSubdivisionType() const;
    // Codes of SchemeCount and above are ignored.
    void setSubdivisionType(int scheme);

    void finishVertexChange() override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    SpatialType getType() const override;

protected:
    std::uint32_t traversalVertexCount() const override;
    Math::Vector2 traversalVertex(std::uint32_t i) const override;

private:
    bool isSubdivided() const;
    // Makes the polyline again when a change has left it behind.
    void refresh() const;
    // One step of the scheme from input to output; false (output unusable)
    // when the input has too few points or the scheme is unknown.
    bool subdivideOnce(const std::vector<Math::Vector2>& input, std::vector<Math::Vector2>& output) const;

    int level;
    int scheme;
    // The polyline of the last refresh; empty while the level is 0.
    mutable Container::Vector<Math::Vector2> subdivided;
    // The control points, loop flag, level or scheme changed since then.
    mutable bool stale;
};

}  // namespace Spatial
}  // namespace Project
