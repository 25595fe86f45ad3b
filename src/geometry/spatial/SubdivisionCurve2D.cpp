/*
 * Keeps the curve's control points in the line strip base and answers every traversal query
 * through refresh, which rebuilds the cached polyline only when it is stale by applying
 * subdivideOnce once per level and feeding each step's output to the next. Setters and assignment
 * open an update bracket before changing state and close it through the overridden
 * finishVertexChange, which marks the cache stale. The scheme helpers only read their input and
 * append to their output, so refresh swaps the two lists between steps instead of copying.
 */
#include "geometry/spatial/SubdivisionCurve2D.h"

#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

// Indexed by scheme code, so the order must follow SubdivisionScheme.
const char* const schemeNames[SchemeCount] = {"quad", "cubic", "dynLevin"};

// The counts subdivideOnce checks before each step; below them the step fails and the polyline
// stays empty.
std::uint32_t fewestPoints(int scheme) { return scheme == SchemeCubic ? 4 : 3; }

typedef std::vector<Vector2> Points;

// Index i of a closed list of n points, for i from -1 to n + 1.
const Vector2& wrapped(const Points& p, long i) {
    // The double remainder maps negative indices too: with n = 4, i = -1 gives -1 % 4 = -1, then
    // (-1 + 4) % 4 = 3, the last point.
    long n = static_cast<long>(p.size());
    return p[static_cast<std::size_t>(((i % n) + n) % n)];
}

// Each edge from p(i) to p(i + 1), the closing edge included, yields its points at a quarter and
// at three quarters, so n points become 2n; the edge from (0,0) to (4,0) gives (1,0) and (3,0).
void quadraticClosed(const Points& p, Points& out) {
    long n = static_cast<long>(p.size());
    for (long i = 0; i < n; ++i) {
        out.push_back(p[i] * 0.75 + wrapped(p, i + 1) * 0.25);
        out.push_back(p[i] * 0.25 + wrapped(p, i + 1) * 0.75);
    }
}

// For each i, first the midpoint of the edge into p(i), then p(i) pulled toward both neighbours
// with weights 1/8, 3/4 and 1/8; n points become 2n.
void cubicClosed(const Points& p, Points& out) {
    long n = static_cast<long>(p.size());
    for (long i = 0; i < n; ++i) {
        out.push_back(wrapped(p, i - 1) * 0.5 + p[i] * 0.5);
        out.push_back(wrapped(p, i - 1) * 0.125 + p[i] * 0.75 + wrapped(p, i + 1) * 0.125);
    }
}

// The new point on the edge from p(i) to p(i + 1) of the four-point scheme.
Vector2 fourPointMiddle(const Vector2& before, const Vector2& a, const Vector2& b, const Vector2& after) {
    // The weights sum to 1, so evenly spaced points on a line keep their spacing: 0, 1, 2 and 3
    // give 27/16 - 3/16 = 1.5, the middle of the edge.
    return (a + b) * (9.0 / 16.0) - (before + after) * (1.0 / 16.0);
}

// Each control point is kept and followed by the new point of its outgoing edge, 2n points in all.
void fourPointClosed(const Points& p, Points& out) {
    long n = static_cast<long>(p.size());
    for (long i = 0; i < n; ++i) {
        out.push_back(p[i]);
        out.push_back(fourPointMiddle(wrapped(p, i - 1), p[i], wrapped(p, i + 1), wrapped(p, i + 2)));
    }
}

// The end points stay; the end edges are cut only at their middle.
void quadraticOpen(const Points& p, Points& out) {
    // n points give 2 + 2(n - 3) + 2 = 2n - 2; with n = 3 the loop does nothing and the result is
    // p0, the two edge midpoints and p2.
    std::size_t n = p.size();
    out.push_back(p[0]);
    out.push_back(p[0] * 0.5 + p[1] * 0.5);
    for (std::size_t i = 1; i + 3 <= n; ++i) {
        out.push_back(p[i] * 0.75 + p[i + 1] * 0.25);
        out.push_back(p[i] * 0.25 + p[i + 1] * 0.75);
    }
    out.push_back(p[n - 2] * 0.5 + p[n - 1] * 0.5);
    out.push_back(p[n - 1]);
}

// The end points stay; the rules near the ends are those of a cubic B-spline
// clamped to them.
void cubicOpen(const Points& p, Points& out) {
    // Below six points both optional points and the loop are skipped, giving six points; from six
    // points up the count is 2n - 3, so six give nine.
    std::size_t n = p.size();
    out.push_back(p[0]);
    out.push_back(p[0] * 0.5 + p[1] * 0.5);
    out.push_back(p[1] * 0.75 + p[2] * 0.25);
    if (n >= 6) out.push_back(p[1] * (3.0 / 16.0) + p[2] * (11.0 / 16.0) + p[3] * 0.125);
    for (std::size_t i = 3; i + 4 <= n; ++i) {
        out.push_back(p[i - 1] * 0.5 + p[i] * 0.5);
        out.push_back(p[i - 1] * 0.125 + p[i] * 0.75 + p[i + 1] * 0.125);
    }
    if (n >= 6) {
        out.push_back(p[n - 4] * 0.5 + p[n - 3] * 0.5);
        out.push_back(p[n - 2] * (3.0 / 16.0) + p[n - 3] * (11.0 / 16.0) + p[n - 4] * 0.125);
    }
    out.push_back(p[n - 2] * 0.75 + p[n - 3] * 0.25);
    out.push_back(p[n - 2] * 0.5 + p[n - 1] * 0.5);
    out.push_back(p[n - 1]);
}

// Every input point stays and each edge gains one point; the end edges
// mirror the missing neighbour.
void fourPointOpen(const Points& p, Points& out) {
    // The loop covers the inner edges; the first and last edges are built outside it, giving 2n -
    // 1 points, five for n = 3.
    std::size_t n = p.size();
    out.push_back(p[0]);
    out.push_back((p[0] + p[1]) * (9.0 / 16.0) - p[2] * 0.125);
    for (std::size_t i = 1; i + 3 <= n; ++i) {
        out.push_back(p[i]);
        out.push_back(fourPointMiddle(p[i - 1], p[i], p[i + 1], p[i + 2]));
    }
    out.push_back(p[n - 2]);
    out.push_back((p[n - 2] + p[n - 1]) * (9.0 / 16.0) - p[n - 3] * 0.125);
    out.push_back(p[n - 1]);
}

}  // namespace

std::string subdivisionSchemeName(int scheme) {
    // Negative codes are rejected here before they can index the table.
    if (scheme < 0 || scheme >= SchemeCount) return std::string();
    return schemeNames[scheme];
}

int subdivisionSchemeFromName(const std::string& text) {
    for (int scheme = 0; scheme < SchemeCount; ++scheme) {
        if (text == schemeNames[scheme]) return scheme;
    }
    return SchemeCount;
}

SubdivisionCurve2D::SubdivisionCurve2D()
    : LineStrip2D(false), level(0), scheme(SchemeQuadratic), stale(false) {}

SubdivisionCurve2D::SubdivisionCurve2D(Iterator::Iterator<Vector2> points, bool loop)
    : LineStrip2D(points, loop), level(0), scheme(SchemeQuadratic), stale(true) {}

// The cache and its stale flag are copied too, so copying a current curve needs no rebuild.
SubdivisionCurve2D::SubdivisionCurve2D(const SubdivisionCurve2D& other)
    : LineStrip2D(other),
      level(other.level),
      scheme(other.scheme),
      subdivided(other.subdivided),
      stale(other.stale) {}

SubdivisionCurve2D& SubdivisionCurve2D::operator=(const SubdivisionCurve2D& other) {
    // The self-check avoids an empty update bracket; the cache is not copied but marked stale by
    // finishVertexChange, so the next read rebuilds it from the new control points.
    if (this == &other) return *this;
    beginUpdate();
    LineStrip2D::operator=(other);
    level = other.level;
    scheme = other.scheme;
    finishVertexChange();
    return *this;
}

SubdivisionCurve2D::~SubdivisionCurve2D() {
    // While the curve is still whole: containers take it out under the
    // bounds of its polyline, which the strip's own teardown no longer knows.
    removeFromAllContainers();
}

int SubdivisionCurve2D::getSubdivisionLevel() const { return level; }

void SubdivisionCurve2D::setSubdivisionLevel(int newLevel) {
    // An unchanged level returns before the bracket opens, so containers are not told of a change.
    if (newLevel == level) return;
    beginUpdate();
    level = newLevel;
    finishVertexChange();
}

int SubdivisionCurve2D::getSubdivisionType() const { return scheme; }

void SubdivisionCurve2D::setSubdivisionType(int newScheme) {
    if (newScheme == scheme || newScheme >= SchemeCount) return;
    beginUpdate();
    scheme = newScheme;
    finishVertexChange();
}

void SubdivisionCurve2D::finishVertexChange() {
    // Marked before the bracket closes: the containers told of the change
    // read the new polyline, not the old one.
    stale = true;
    LineStrip2D::finishVertexChange();
}

std::unique_ptr<SpatialObject2D> SubdivisionCurve2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new SubdivisionCurve2D(*this));
}

SpatialType SubdivisionCurve2D::getType() const { return TypeCurve; }

std::uint32_t SubdivisionCurve2D::traversalVertexCount() const {
    // At a level of 0 or below the control polygon is the polyline and the cache is never touched.
    if (!isSubdivided()) return LineStrip2D::traversalVertexCount();
    refresh();
    return subdivided.size();
}

Vector2 SubdivisionCurve2D::traversalVertex(std::uint32_t i) const {
    if (!isSubdivided()) return LineStrip2D::traversalVertex(i);
    refresh();
    // An empty polyline, left by too few control points, answers every index with a default
    // vector.
    return subdivided.isEmpty() ? Vector2() : subdivided.at(i);
}

bool SubdivisionCurve2D::isSubdivided() const { return level > 0; }

void SubdivisionCurve2D::refresh() const {
    if (!stale) return;
    // The flag is cleared before the work, so a failed step does not retry on every read; the
    // empty cache then stands until the next change.
    stale = false;
    subdivided.clear();
    if (!isSubdivided()) return;

    const Container::Vector<Vector2>& control = getStoredVertices();
    Points input;
    input.reserve(control.size());
    for (std::uint32_t i = 0; i < control.size(); ++i) input.push_back(control.get(i));
    Points output;
    // Each step roughly doubles the points: a closed curve with 4 control points at level 3 has 8,
    // then 16, then 32.
    for (int step = 0; step < level; ++step) {
        output.clear();
        output.reserve(2 * input.size());
        // A failed step leaves subdivided empty, as cleared above, and input is not copied out.
        if (!subdivideOnce(input, output)) return;
        input.swap(output);
    }
    subdivided = Container::Vector<Vector2>(static_cast<std::uint32_t>(input.size()));
    for (const Vector2& point : input) subdivided.pushBack(point);
}

bool SubdivisionCurve2D::subdivideOnce(const Points& input, Points& output) const {
    // The step fails before anything is appended when the scheme code is out of range or the input
    // has too few points.
    if (scheme < 0 || scheme >= SchemeCount || input.size() < fewestPoints(scheme)) return false;
    // Closed curves use the wrapping helpers so that the closing edge is subdivided like any
    // other.
    bool closed = isLoop();
    switch (scheme) {
        case SchemeQuadratic:
            if (closed) {
                quadraticClosed(input, output);
            } else {
                quadraticOpen(input, output);
            }
            return true;
        case SchemeCubic:
            if (closed) {
                cubicClosed(input, output);
            } else {
                cubicOpen(input, output);
            }
            return true;
        default:
            if (closed) {
                fourPointClosed(input, output);
            } else {
                fourPointOpen(input, output);
            }
            return true;
    }
}

}  // namespace Spatial
}  // namespace Project
