/*
 * Tests createB2Shape, which turns the game's spatial shapes into Box2D shapes with lengths
 * divided by 64 and gives null for shapes Box2D would refuse. It also tests
 * createTwoSidedB2Shapes, which gives a chain in both directions and any other shape once. The
 * helpers read polygon vertices back in world units and compare vectors within a tolerance.
 */
#include <gtest/gtest.h>

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/physics/ShapeConversion.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// The polygon's vertices in Box2D's order, back in world units.
std::vector<Vector2> polygonVertices(const b2Shape& shape) {
    // The caller must have checked that the type is e_polygon; the cast does not check it.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    std::vector<Vector2> result;
    for (int i = 0; i < polygon.m_count; ++i) result.push_back(fromPhysicsVector(polygon.m_vertices[i]));
    return result;
}

void expectNear(const Vector2& expected, const Vector2& actual, double tolerance = 1e-3) {
    EXPECT_NEAR(expected.x(), actual.x(), tolerance);
    EXPECT_NEAR(expected.y(), actual.y(), tolerance);
}

TEST(ShapeConversion, SimpleShapesKeepTheirGeometryInPhysicsUnits) {
    // A vertex becomes a circle of radius 1e-8 at (64, 128) / 64 = (1, 2).
    auto vertex = createB2Shape(Vertex2D(Vector2(64, 128)));
    ASSERT_TRUE(vertex);
    ASSERT_EQ(b2Shape::e_circle, vertex->GetType());
    EXPECT_FLOAT_EQ(1e-8f, vertex->m_radius);
    EXPECT_FLOAT_EQ(1.0f, static_cast<b2CircleShape&>(*vertex).m_p.x);
    EXPECT_FLOAT_EQ(2.0f, static_cast<b2CircleShape&>(*vertex).m_p.y);

    // Radius 96 / 64 = 1.5; the centre is read back in world units.
    auto circle = createB2Shape(Circle(Vector2(-64, 32), 96));
    ASSERT_TRUE(circle);
    ASSERT_EQ(b2Shape::e_circle, circle->GetType());
    EXPECT_FLOAT_EQ(1.5f, circle->m_radius);
    expectNear(Vector2(-64, 32), fromPhysicsVector(static_cast<b2CircleShape&>(*circle).m_p));

    auto line = createB2Shape(LineSegment2D(Vector2(0, 0), Vector2(128, 64)));
    ASSERT_TRUE(line);
    ASSERT_EQ(b2Shape::e_edge, line->GetType());
    const auto& edge = static_cast<b2EdgeShape&>(*line);
    // A segment becomes a two-sided edge.
    EXPECT_FALSE(edge.m_oneSided);
    expectNear(Vector2(128, 64), fromPhysicsVector(edge.m_vertex2));

    // Shorter than Box2D's linear slop (0.32 world units): nothing.
    EXPECT_FALSE(createB2Shape(LineSegment2D(Vector2(0, 0), Vector2(0.2, 0))));

    // An empty composite gives null, and a SpatialObjectInheritor converts as the circle it holds,
    // with radius 64 / 64 = 1.
    EXPECT_FALSE(createB2Shape(CompositeObject2D()));
    auto held = createB2Shape(SpatialObjectInheritor(Circle(Vector2(0, 0), 64)));
    ASSERT_TRUE(held);
    EXPECT_EQ(b2Shape::e_circle, held->GetType());
    EXPECT_FLOAT_EQ(1.0f, held->m_radius);
}

TEST(ShapeConversion, BoxesBecomeBoxesAndNeverLoseTheirArea) {
    auto aligned = createB2Shape(AlignedBox2D(Vector2(0, 0), Vector2(128, 64)));
    ASSERT_TRUE(aligned);
    ASSERT_EQ(b2Shape::e_polygon, aligned->GetType());
    std::vector<Vector2> corners = polygonVertices(*aligned);
    ASSERT_EQ(4u, corners.size());
    // Vertex 0 is the min corner and vertex 2 the opposite one.
    expectNear(Vector2(0, 0), corners[0]);
    expectNear(Vector2(128, 64), corners[2]);

    // Width 64 along the up direction, height 32 to its left.
    auto oriented = createB2Shape(OrientedBox2D(64, 32, Vector2(0, 0), Vector2(0, 1)));
    ASSERT_TRUE(oriented);
    b2AABB bounds;
    // Box2D widens a polygon's bounds by its skin radius (0.01 physics units, 0.64 world units),
    // hence the tolerance of 1.
    oriented->ComputeAABB(&bounds, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    expectNear(Vector2(-32, 0), fromPhysicsVector(bounds.lowerBound), 1.0);
    expectNear(Vector2(0, 64), fromPhysicsVector(bounds.upperBound), 1.0);

    // A flat box keeps a sliver of thickness, so that a dynamic body can
    // weigh it.
    auto flat = createB2Shape(AlignedBox2D(Vector2(0, 0), Vector2(64, 0)));
    ASSERT_TRUE(flat);
    b2MassData mass;
    // At density 1 the mass equals the area, so a positive mass shows that the flat box kept some
    // thickness.
    flat->ComputeMass(&mass, 1.0f);
    EXPECT_GT(mass.mass, 0.0f);
}

// Each case is built into a ConvexPolygon2D, and a converted shape must be a polygon that keeps
// every input vertex, so none may be dropped or merged. Box2D holds at most 8 polygon vertices,
// and nine are expected to fail.
TEST(ShapeConversion, PolygonsPassTheChecksOrYieldNothing) {
    const struct {
        const char* name;
        std::vector<Vector2> points;
        bool converted;
    } cases[] = {
        {"square", {{0, 0}, {64, 0}, {64, 64}, {0, 64}}, true},
        {"clockwise square", {{0, 0}, {0, 64}, {64, 64}, {64, 0}}, true},
        {"pentagon", {{0, 0}, {64, 0}, {80, 40}, {32, 80}, {-16, 40}}, true},
        {"eight vertices", {{0, 0}, {40, -10}, {80, 0}, {90, 40}, {80, 80}, {40, 90}, {0, 80}, {-10, 40}}, true},
        {"nine vertices",
         {{0, 0}, {40, -10}, {80, 0}, {90, 40}, {80, 80}, {40, 90}, {0, 80}, {-10, 60}, {-10, 20}},
         false},
        {"repeated vertex", {{0, 0}, {64, 0}, {64, 0}, {64, 64}, {0, 64}}, false},
        {"three collinear vertices", {{0, 0}, {32, 0}, {64, 0}, {64, 64}, {0, 64}}, false},
        {"collinear across the closing edge", {{32, 0}, {64, 0}, {64, 64}, {0, 64}, {0, 0}}, false},
        {"edge signs change three times along y", {{0, 0}, {64, 0}, {64, 32}, {48, 48}, {32, 32}, {16, 48}, {0, 32}},
         false},
        {"points Box2D would weld together", {{0, 0}, {0.1, 0}, {0, 0.1}}, false},
        {"a needle of no area to Box2D", {{0, 0}, {100, 0}, {50, 1e-6}}, false},
    };
    for (const auto& c : cases) {
        ConvexPolygon2D polygon(pointsOf(c.points));
        auto shape = createB2Shape(polygon);
        EXPECT_EQ(c.converted, shape != nullptr) << c.name;
        if (shape) {
            EXPECT_EQ(b2Shape::e_polygon, shape->GetType()) << c.name;
            EXPECT_EQ(static_cast<int>(c.points.size()), static_cast<b2PolygonShape&>(*shape).m_count) << c.name;
        }
    }

    // The triangle is listed clockwise. Its area of 64 * 64 / 2 = 2048 square world units is 2048
    // / 4096 = 0.5 square physics units, so density 1 gives a mass of 0.5.
    auto triangle = createB2Shape(Triangle2D(Vector2(0, 0), Vector2(0, 64), Vector2(64, 0)));
    ASSERT_TRUE(triangle);
    b2MassData mass;
    triangle->ComputeMass(&mass, 1.0f);
    EXPECT_NEAR(0.5, mass.mass, 1e-4);  // half a square physics unit, counter-clockwise to Box2D
}

TEST(ShapeConversion, StripsAndCurvesBecomeChains) {
    std::vector<Vector2> two = {{0, 0}, {64, 0}};
    // A closed strip of two points gives nothing, while the open one gives a chain with a single
    // edge.
    EXPECT_FALSE(createB2Shape(LineStrip2D(pointsOf(two), true)));
    auto open = createB2Shape(LineStrip2D(pointsOf(two), false));
    ASSERT_TRUE(open);
    ASSERT_EQ(b2Shape::e_chain, open->GetType());
    EXPECT_EQ(1, open->GetChildCount());

    std::vector<Vector2> square = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    // A closed square gives four edges.
    auto loop = createB2Shape(LineStrip2D(pointsOf(square), true));
    ASSERT_TRUE(loop);
    EXPECT_EQ(4, loop->GetChildCount());  // the closing edge included

    // Points closer than Box2D's linear slop to the one before are dropped,
    // and so is a loop's last point lying on its first.
    std::vector<Vector2> crowded = {{0, 0}, {0.1, 0}, {64, 0}, {64, 64}, {0.1, 0.1}};
    // (0.1, 0) lies within slop of (0, 0), and (0.1, 0.1) within slop of the first point, which
    // leaves three points. A Box2D loop stores its first vertex again at the end, hence m_count -
    // 1.
    auto thinned = createB2Shape(LineStrip2D(pointsOf(crowded), true));
    ASSERT_TRUE(thinned);
    EXPECT_EQ(3, static_cast<b2ChainShape&>(*thinned).m_count - 1);
    std::vector<Vector2> allTogether = {{0, 0}, {0.1, 0}, {0.2, 0}};
    // All three points fall within slop of the first, which leaves one point and no chain.
    EXPECT_FALSE(createB2Shape(LineStrip2D(pointsOf(allTogether), false)));

    SubdivisionCurve2D curve(pointsOf(square), false);
    curve.setSubdivisionLevel(2);
    const Project::Spatial::TraversalVertexView& traversal = curve;
    // At level 2 the curve has more vertices than its four control points, and the open chain
    // takes every one of them.
    auto smooth = createB2Shape(curve);
    ASSERT_TRUE(smooth);
    EXPECT_GT(traversal.getVertexCount(), square.size());
    EXPECT_EQ(static_cast<int>(traversal.getVertexCount()), static_cast<b2ChainShape&>(*smooth).m_count);
}

TEST(ShapeConversion, ChainsComeInBothDirectionsOtherShapesAlone) {
    std::vector<Vector2> points = {{0, 0}, {64, 0}, {128, 32}};
    // The second chain holds the first chain's vertices in reverse order.
    auto pair = createTwoSidedB2Shapes(LineStrip2D(pointsOf(points), false));
    ASSERT_EQ(2u, pair.size());
    const auto& forward = static_cast<b2ChainShape&>(*pair[0]);
    const auto& backward = static_cast<b2ChainShape&>(*pair[1]);
    ASSERT_EQ(3, backward.m_count);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(forward.m_vertices[i], backward.m_vertices[2 - i]);

    // A box comes back as one shape and an empty composite as none.
    EXPECT_EQ(1u, createTwoSidedB2Shapes(AlignedBox2D(Vector2(0, 0), Vector2(8, 8))).size());
    EXPECT_EQ(0u, createTwoSidedB2Shapes(CompositeObject2D()).size());
}

}  // namespace
