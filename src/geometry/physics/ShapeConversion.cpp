#include "geometry/physics/ShapeConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "foundation/math/Angle.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/TraversalVertexView.h"
#include "geometry/spatial/Vertex2D.h"

namespace Project {
namespace Physics {

namespace {

typedef std::vector<std::shared_ptr<b2Shape>> ShapeSet;

// Radius, in physics units, of the circle standing for a single point.
const float vertexRadius = 1e-8f;

const float slopSquared = b2_linearSlop * b2_linearSlop;

int signOf(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

// The point turned a quarter counter-clockwise: to the left of a direction,
// the side from which a Box2D chain does not collide.
b2Vec2 leftOf(const b2Vec2& direction) { return b2Vec2(-direction.y, direction.x); }

std::shared_ptr<b2Shape> convertVertex(const Spatial::Vertex2D& vertex) {
    auto circle = std::make_shared<b2CircleShape>();
    circle->m_p = toPhysicsVector(vertex.getPoint());
    circle->m_radius = vertexRadius;
    return circle;
}

std::shared_ptr<b2Shape> convertLine(const Spatial::LineSegment2D& line) {
    b2Vec2 start = toPhysicsVector(line.getStart());
    b2Vec2 end = toPhysicsVector(line.getEnd());
    if (b2DistanceSquared(start, end) <= slopSquared) return nullptr;
    auto edge = std::make_shared<b2EdgeShape>();
    edge->SetTwoSided(start, end);
    return edge;
}

std::shared_ptr<b2Shape> convertCircle(const Spatial::Circle& circle) {
    auto result = std::make_shared<b2CircleShape>();
    result->m_p = toPhysicsVector(circle.getCenter());
    result->m_radius = toPhysicsUnits(circle.getRadius());
    return result;
}

std::shared_ptr<b2Shape> makeBox(double width, double height, const Math::Vector2& centre, float angle) {
    float halfWidth = std::max(toPhysicsUnits(std::fabs(width) / 2.0), b2_linearSlop);
    float halfHeight = std::max(toPhysicsUnits(std::fabs(height) / 2.0), b2_linearSlop);
    auto box = std::make_shared<b2PolygonShape>();
    box->SetAsBox(halfWidth, halfHeight, toPhysicsVector(centre), angle);
    return box;
}

std::shared_ptr<b2Shape> convertAlignedBox(const Spatial::AlignedBox2D& box) {
    return makeBox(box.getWidth(), box.getHeight(), box.getCenter(), 0.0f);
}

std::shared_ptr<b2Shape> convertOrientedBox(const Spatial::OrientedBox2D& box) {
    float angle = static_cast<float>(Math::Angle(box.getRightAxis()).radians());
    return makeBox(box.getBoxWidth(), box.getBoxHeight(), box.getCenter(), angle);
}

// The game's own test of a polygon: 3 to 8 vertices, no repeated vertex, no
// two consecutive collinear edges, and at most two sign changes of the edge
// directions along each axis (triangles skip that last test).
bool passesPolygonChecks(const Spatial::BaseConvexPolygon2D& polygon) {
    std::uint32_t count = polygon.getVertexCount();
    if (count < 3 || count > static_cast<std::uint32_t>(b2_maxPolygonVertices)) return false;
    Math::Angle previousDirection(polygon.getVertex(0) - polygon.getVertex(count - 1));
    int previousSign[2] = {0, 0};
    int changes[2] = {0, 0};
    for (std::uint32_t i = 0; i < count; ++i) {
        Math::Vector2 from = polygon.getVertex(i);
        Math::Vector2 to = polygon.getVertex((i + 1) % count);
        if (from == to) return false;
        Math::Vector2 edge = to - from;
        Math::Angle direction(edge);
        if (direction == previousDirection) return false;
        previousDirection = direction;
        if (count == 3) continue;
        for (int axis = 0; axis < 2; ++axis) {
            int sign = signOf(edge.component(axis));
            if (i > 0 && sign != 0 && sign != previousSign[axis] && ++changes[axis] > 2) return false;
            previousSign[axis] = sign;
        }
    }
    return true;
}

// Box2D's own preparation of polygon points, done beforehand because Box2D
// aborts where it fails: points closer than half the linear slop are welded,
// the convex hull is gift-wrapped from the right-most point, and the hull
// needs 3 points and an area above b2_epsilon. The same arithmetic as
// b2PolygonShape::Set, so that both reach the same verdict.
bool box2DAcceptsPolygon(const b2Vec2* points, int count) {
    const float weldDistance = 0.5f * b2_linearSlop;
    b2Vec2 welded[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < n; ++j) {
            if (b2DistanceSquared(points[i], welded[j]) < weldDistance * weldDistance) {
                unique = false;
                break;
            }
        }
        if (unique) welded[n++] = points[i];
    }
    if (n < 3) return false;

    int first = 0;
    float firstX = welded[0].x;
    for (int i = 1; i < n; ++i) {
        float x = welded[i].x;
        if (x > firstX || (x == firstX && welded[i].y < welded[first].y)) {
            first = i;
            firstX = x;
        }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0;
    int current = first;
    for (;;) {
        if (m >= b2_maxPolygonVertices) return false;
        hull[m] = current;
        int next = 0;
        for (int j = 1; j < n; ++j) {
            if (next == current) {
                next = j;
                continue;
            }
            b2Vec2 r = welded[next] - welded[hull[m]];
            b2Vec2 v = welded[j] - welded[hull[m]];
            float c = b2Cross(r, v);
            if (c < 0.0f) next = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) next = j;
        }
        ++m;
        current = next;
        if (next == first) break;
    }
    if (m < 3) return false;

    b2Vec2 origin = welded[hull[0]];
    float area = 0.0f;
    for (int i = 0; i < m; ++i) {
        b2Vec2 e1 = welded[hull[i]] - origin;
        b2Vec2 e2 = (i + 1 < m ? welded[hull[i + 1]] : welded[hull[0]]) - origin;
        area += 0.5f * b2Cross(e1, e2);
    }
    return area > b2_epsilon;
}

std::shared_ptr<b2Shape> convertPolygon(const Spatial::BaseConvexPolygon2D& polygon) {
    if (!passesPolygonChecks(polygon)) return nullptr;
    int count = static_cast<int>(polygon.getVertexCount());
    bool reverse = polygon.isClockwise();
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) {
        points[i] = toPhysicsVector(polygon.getVertex(static_cast<std::uint32_t>(reverse ? count - 1 - i : i)));
    }
    if (!box2DAcceptsPolygon(points, count)) return nullptr;
    auto result = std::make_shared<b2PolygonShape>();
    result->Set(points, count);
    return result;
}

// The strip's traversed points in physics units, without points closer than
// the linear slop to the one kept before (Box2D aborts on those); a loop
// also drops closing points too near its first one.
std::vector<b2Vec2> chainPoints(const Spatial::LineStrip2D& strip) {
    const Spatial::TraversalVertexView& traversal = strip;
    std::vector<b2Vec2> points;
    std::uint32_t count = traversal.getVertexCount();
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        b2Vec2 point = toPhysicsVector(traversal.getVertex(i));
        if (points.empty() || b2DistanceSquared(point, points.back()) > slopSquared) points.push_back(point);
    }
    if (strip.isLoop()) {
        while (points.size() > 1 && b2DistanceSquared(points.back(), points.front()) <= slopSquared) {
            points.pop_back();
        }
    }
    return points;
}

std::shared_ptr<b2Shape> makeChain(const std::vector<b2Vec2>& points, bool loop) {
    auto chain = std::make_shared<b2ChainShape>();
    int count = static_cast<int>(points.size());
    if (loop) {
        chain->CreateLoop(points.data(), count);
    } else {
        // The ghost vertices beyond the ends turn a quarter to the chain's
        // back: each end is then a convex corner that a body can meet from
        // beyond the chain, as at the free end of an edge.
        b2Vec2 before = points[0] + leftOf(points[1] - points[0]);
        b2Vec2 after = points[count - 1] + leftOf(points[count - 1] - points[count - 2]);
        chain->CreateChain(points.data(), count, before, after);
    }
    return chain;
}

ShapeSet convertChain(const Spatial::LineStrip2D& strip, bool bothSides) {
    std::vector<b2Vec2> points = chainPoints(strip);
    bool loop = strip.isLoop();
    if (points.size() < (loop ? 3u : 2u)) return ShapeSet();
    ShapeSet result{makeChain(points, loop)};
    if (bothSides) {
        std::reverse(points.begin(), points.end());
        result.push_back(makeChain(points, loop));
    }
    return result;
}

ShapeSet single(const std::shared_ptr<b2Shape>& shape) { return shape ? ShapeSet{shape} : ShapeSet(); }

// A shape that lies, even in part, beyond the physics range (or has a
// coordinate that is not finite) would reach Box2D as infinite floats.
bool isWithinRange(const Spatial::SpatialObject2D& shape) {
    return isWithinPhysicsRange(Math::Vector2(shape.getMinX(), shape.getMinY())) &&
           isWithinPhysicsRange(Math::Vector2(shape.getMaxX(), shape.getMaxY()));
}

ShapeSet convert(const Spatial::SpatialObject2D& shape, bool bothSides) {
    if (!isWithinRange(shape)) return ShapeSet();
    switch (shape.getType()) {
        case Spatial::TypeVertex:
            return single(convertVertex(dynamic_cast<const Spatial::Vertex2D&>(shape)));
        case Spatial::TypeLineSegment:
            return single(convertLine(dynamic_cast<const Spatial::LineSegment2D&>(shape)));
        case Spatial::TypeCircle:
            return single(convertCircle(dynamic_cast<const Spatial::Circle&>(shape)));
        case Spatial::TypeAlignedBox:
            return single(convertAlignedBox(dynamic_cast<const Spatial::AlignedBox2D&>(shape)));
        case Spatial::TypeOrientedBox:
            return single(convertOrientedBox(dynamic_cast<const Spatial::OrientedBox2D&>(shape)));
        case Spatial::TypeTriangle:
        case Spatial::TypePolygon:
            return single(convertPolygon(dynamic_cast<const Spatial::BaseConvexPolygon2D&>(shape)));
        case Spatial::TypeLineStrip:
        case Spatial::TypeCurve:
            return convertChain(dynamic_cast<const Spatial::LineStrip2D&>(shape), bothSides);
        case Spatial::TypeInheritor:
            return convert(dynamic_cast<const Spatial::SpatialObjectInheritor&>(shape).getHeldShape(), bothSides);
        default:
            return ShapeSet();
    }
}

}  // namespace

std::shared_ptr<b2Shape> createB2Shape(const Spatial::SpatialObject2D& shape) {
    ShapeSet shapes = convert(shape, false);
    return shapes.empty() ? nullptr : shapes.front();
}

std::vector<std::shared_ptr<b2Shape>> createTwoSidedB2Shapes(const Spatial::SpatialObject2D& shape) {
    return convert(shape, true);
}

}  // namespace Physics
}  // namespace Project
