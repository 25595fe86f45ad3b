/*
 * Checks SubdivisionCurve2D by building curves with makeCurve from a control list, a loop flag, a
 * scheme and a level, then reading each curve two ways. Through the VertexSequence base it yields
 * the subdivided polyline that geometry is computed over; through the curve itself it yields the
 * editable control points. Cases cover one step of each scheme, point and edge counts, level zero,
 * geometric queries against the polyline, scheme names, notifications seen by a
 * RecordingContainer, rigid rotation and copies. Curves live in shared_ptr so that a container can
 * hold them by weak pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

typedef std::vector<Vector2> Points;

// The control points go through a Project::Container::Vector because the constructor takes that
// container's iterator; scheme and level are set only after construction.
std::shared_ptr<SubdivisionCurve2D> makeCurve(const Points& control, bool loop, int scheme, int level) {
    Project::Container::Vector<Vector2> list;
    for (const Vector2& p : control) list.pushBack(p);
    auto curve = std::make_shared<SubdivisionCurve2D>(list.getIterator(), loop);
    curve->setSubdivisionType(scheme);
    curve->setSubdivisionLevel(level);
    return curve;
}

// What the curve's geometry is computed over.
Points traversal(const SubdivisionCurve2D& curve) {
    // Binding to the base type selects the polyline view; the same calls on the curve itself, as
    // in controlPoints, return the control points instead, which OneStepOfEachScheme checks.
    const VertexSequence& sequence = curve;
    Points result;
    for (std::uint32_t i = 0; i < sequence.getVertexCount(); ++i) result.push_back(sequence.getVertex(i));
    return result;
}

Points controlPoints(const SubdivisionCurve2D& curve) {
    Points result;
    for (std::uint32_t i = 0; i < curve.getVertexCount(); ++i) result.push_back(curve.getVertex(i));
    return result;
}

const Points corner{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)};
const Points unitSquare{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};

Points firstOf(const Points& points, std::size_t count) {
    // The count is clamped to the polyline's size, so a polyline shorter than the expected prefix
    // makes the comparison fail instead of reading past the end.
    return Points(points.begin(), points.begin() + static_cast<long>(std::min(count, points.size())));
}

TEST(SubdivisionCurve2D, OneStepOfEachScheme) {
    struct Case {
        const char* name;
        Points control;
        bool loop;
        int scheme;
        Points expected;  // the whole polyline, or its start when partial
        bool partial;
    };
    // Worked numbers: closed quadratic on the unit square puts two points on each edge, a quarter
    // and three quarters along, so 4 points become 8. Closed four-point keeps each control point
    // and adds one per edge at 9/16 of the edge ends minus 1/16 of their outer neighbours: for
    // (0,0)-(1,0) with neighbours (0,1) and (1,1), 9/16·(1,0) − 1/16·(1,2) = (0.5, −0.125). Closed
    // cubic moves each control point to (previous + 6·point + next)/8, so (0,0) becomes (0.125,
    // 0.125), between edge midpoints such as (0, 0.5) and (0.5, 0).
    const std::vector<Case> cases{
        {"open quad", corner, false, SchemeQuadratic,
         {Vector2(0, 0), Vector2(0.5, 0), Vector2(1, 0.5), Vector2(1, 1)}, false},
        {"closed quad", unitSquare, true, SchemeQuadratic,
         {Vector2(0.25, 0), Vector2(0.75, 0), Vector2(1, 0.25), Vector2(1, 0.75), Vector2(0.75, 1),
          Vector2(0.25, 1), Vector2(0, 0.75), Vector2(0, 0.25)},
         false},
        {"closed dynLevin", unitSquare, true, SchemeFourPoint,
         {Vector2(0, 0), Vector2(0.5, -0.125), Vector2(1, 0), Vector2(1.125, 0.5)}, true},
        {"open dynLevin", corner, false, SchemeFourPoint,
         {Vector2(0, 0), Vector2(0.4375, -0.125), Vector2(1, 0), Vector2(1.125, 0.5625), Vector2(1, 1)},
         false},
        {"closed cubic", unitSquare, true, SchemeCubic,
         {Vector2(0, 0.5), Vector2(0.125, 0.125), Vector2(0.5, 0), Vector2(0.875, 0.125)}, true},
    };
    for (const Case& c : cases) {
        auto curve = makeCurve(c.control, c.loop, c.scheme, 1);
        Points points = traversal(*curve);
        // Partial cases compare only the first points, since the rest of those polylines is not
        // listed.
        EXPECT_EQ(c.partial ? firstOf(points, c.expected.size()) : points, c.expected) << c.name;
        // Editing still sees the control points.
        EXPECT_EQ(controlPoints(*curve), c.control) << c.name;
    }
}

TEST(SubdivisionCurve2D, PointCountsPerSchemeAndLevel) {
    auto line = [](int n) {
        Points points;
        // The points zigzag between y = 0 and y = 1 as x steps along.
        for (int i = 0; i < n; ++i) points.push_back(Vector2(i, i % 2));
        return points;
    };
    struct Case {
        int scheme;
        bool loop;
        int controlCount;
        int level;
        std::uint32_t expected;
    };
    // Per step the listed counts go: open quadratic n to 2(n − 1), closed quadratic and closed
    // cubic double, open four-point n to 2n − 1, closed four-point 5 to 10; each 0 marks a control
    // list too short for the scheme, which leaves no polyline at all.
    const std::vector<Case> cases{
        {SchemeQuadratic, false, 3, 2, 6},   // 3 -> 4 -> 6
        {SchemeQuadratic, true, 3, 2, 12},   // doubles each step
        {SchemeQuadratic, false, 2, 1, 0},   // too few points
        {SchemeCubic, false, 5, 1, 6},
        {SchemeCubic, false, 6, 1, 9},
        {SchemeCubic, false, 7, 1, 11},
        {SchemeCubic, false, 4, 2, 9},       // 4 -> 6 -> 9
        {SchemeCubic, false, 3, 1, 0},
        {SchemeCubic, true, 4, 3, 32},
        {SchemeFourPoint, false, 3, 2, 9},   // 3 -> 5 -> 9
        {SchemeFourPoint, true, 5, 1, 10},
        {SchemeFourPoint, false, 2, 1, 0},
    };
    for (const Case& c : cases) {
        auto curve = makeCurve(line(c.controlCount), c.loop, c.scheme, c.level);
        const VertexSequence& sequence = *curve;
        EXPECT_EQ(sequence.getVertexCount(), c.expected)
            << subdivisionSchemeName(c.scheme) << (c.loop ? " closed " : " open ") << c.controlCount
            << " points, level " << c.level;
        // An open polyline of n points has n − 1 edges and a closed one n; the zero case is split
        // off so that 0 − 1 does not wrap the unsigned count.
        std::uint32_t edges = c.expected == 0 ? 0 : (c.loop ? c.expected : c.expected - 1);
        EXPECT_EQ(sequence.getEdgeCount(), edges);
    }
}

// At level zero no subdivision is applied: the polyline, the bounds and the intersection test all
// use the three control points as given.
TEST(SubdivisionCurve2D, LevelZeroIsTheControlPolygon) {
    auto curve = makeCurve(corner, false, SchemeCubic, 0);
    EXPECT_EQ(traversal(*curve), corner);
    EXPECT_EQ(curve->getMaxX(), 1);
    EXPECT_EQ(curve->getMinY(), 0);
    EXPECT_TRUE(curve->intersects(LineSegment2D(Vector2(0.5, -1), Vector2(0.5, 1))));
}

TEST(SubdivisionCurve2D, GeometryFollowsThePolyline) {
    // Corner cutting takes the corner (1, 0) off: the polyline passes
    // (0.5, 0) and (1, 0.5) instead.
    auto curve = makeCurve(corner, false, SchemeQuadratic, 1);
    // (2, 0.75) projects straight onto the last polyline edge, (1, 0.5)–(1, 1).
    EXPECT_EQ(curve->closestBoundaryPoint(Vector2(2, 0.75)), Vector2(1, 0.75));
    // (1.2, −0.2) lies off the cut edge (0.5, 0)–(1, 0.5): its offset (0.7, −0.2) from the edge
    // start dotted with the edge (0.5, 0.5) is 0.25, which over the squared length 0.5 gives t =
    // 0.5, the midpoint (0.75, 0.25).
    Vector2 nearCorner = curve->closestBoundaryPoint(Vector2(1.2, -0.2));
    EXPECT_NEAR(nearCorner.x(), 0.75, 1e-12);
    EXPECT_NEAR(nearCorner.y(), 0.25, 1e-12);
    // At x = 0.9 the cut edge lies at y = 0.4, above this segment's top at 0.05; the control
    // polygon's edge along y = 0 would have been crossed at (0.9, 0).
    EXPECT_FALSE(curve->intersects(LineSegment2D(Vector2(0.9, -0.5), Vector2(0.9, 0.05))));
    // The result matches the mean of the four polyline points, ((0 + 0.5 + 1 + 1)/4, (0 + 0 + 0.5
    // + 1)/4), not the middle of the bounding box, which would be (0.5, 0.5).
    EXPECT_EQ(curve->getCenter(), Vector2(0.625, 0.375));
    // The argument is a fraction of the length: the polyline is 0.5 + √0.5 + 0.5 ≈ 1.707 long, and
    // half of that, 0.854, lies 0.354 into the cut edge, at its midpoint.
    EXPECT_EQ(curve->pointAtPerimeter(0.5), Vector2(0.75, 0.25));

    // Too few control points for the scheme: no polyline at all.
    auto empty = makeCurve({Vector2(3, 4), Vector2(5, 4), Vector2(5, 6)}, false, SchemeCubic, 1);
    EXPECT_EQ(static_cast<const VertexSequence&>(*empty).getEdgeCount(), 0u);
    EXPECT_FALSE(empty->intersects(LineSegment2D(Vector2(4, 0), Vector2(4, 10))));
    EXPECT_FALSE(empty->castRay(Project::Math::Ray2D(Vector2(4, 0), Vector2(0, 1))).hit);
    // With no polyline the position is still the first control point.
    EXPECT_EQ(empty->getPosition(), Vector2(3, 4));
}

TEST(SubdivisionCurve2D, SchemeNames) {
    // Lookup is exact and case-sensitive: only the three known names map to 0, 1 and 2, while
    // "Cubic" and the empty name give 3, for which subdivisionSchemeName returns an empty name.
    EXPECT_EQ(subdivisionSchemeFromName("quad"), 0);
    EXPECT_EQ(subdivisionSchemeFromName("cubic"), 1);
    EXPECT_EQ(subdivisionSchemeFromName("dynLevin"), 2);
    EXPECT_EQ(subdivisionSchemeFromName("Cubic"), 3);
    EXPECT_EQ(subdivisionSchemeFromName(""), 3);
    EXPECT_EQ(subdivisionSchemeName(2), "dynLevin");
    EXPECT_EQ(subdivisionSchemeName(3), "");

    SubdivisionCurve2D curve;
    curve.setSubdivisionType(SchemeCubic);
    // Neither 5 nor the 3 from an unknown name replaces the cubic scheme set first, as the final
    // check shows.
    curve.setSubdivisionType(5);
    curve.setSubdivisionType(subdivisionSchemeFromName("Cubic"));
    EXPECT_EQ(curve.getSubdivisionType(), SchemeCubic);
}

TEST(SubdivisionCurve2D, ContainersSeeTheNewPolylineWhenTold) {
    // A corner cut at level 1 reaches only x = 1 at its last point; moving
    // that point must be reported with the polyline made from the moved point.
    auto curve = makeCurve(corner, false, SchemeQuadratic, 1);
    RecordingContainer container;
    // add is given the shared_ptr; RecordingContainer keeps it only as a weak pointer keyed by
    // address.
    ASSERT_TRUE(container.add(curve));

    curve->setVertex(2, Vector2(3, 1));
    // The "will" entry still sees the old polyline ending at x = 1; the "changed" entry sees it
    // rebuilt from the moved control point, ending at x = 3, so the polyline is recomputed before
    // the container is told.
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 1.000000", "changed 3.000000"}));

    // A batch opened by the caller: one notification, new polyline.
    container.log.clear();
    // Inside the caller's batch, translate and setVertex report nothing themselves; endUpdate
    // sends the single pair, with the old right edge 3 and the new 6.
    curve->beginUpdate();
    curve->translate(Vector2(1, 0));
    curve->setVertex(2, Vector2(6, 1));
    curve->endUpdate();
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 3.000000", "changed 6.000000"}));
    EXPECT_EQ(traversal(*curve).back(), Vector2(6, 1));

    // Level and scheme changes are changes of the polyline too.
    container.log.clear();
    curve->setSubdivisionLevel(0);
    curve->setSubdivisionType(SchemeFourPoint);
    // Each setter sends its own will/changed pair, so two setters give four entries.
    EXPECT_EQ(container.log.size(), 4u);
}

TEST(SubdivisionCurve2D, RemovingAControlPointReshapesTheCurve) {
    auto curve = makeCurve({Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(5, 1)}, false,
                           SchemeQuadratic, 1);
    RecordingContainer container;
    ASSERT_TRUE(container.add(curve));
    ASSERT_EQ(curve->getMaxX(), 5);

    // Dropping (5, 1) leaves the corner's control points, so the polyline is again the open
    // quadratic result from OneStepOfEachScheme and the right edge falls from 5 to 1, reported as
    // one pair.
    EXPECT_TRUE(curve->removeLastVertex());
    EXPECT_EQ(curve->getMaxX(), 1);
    EXPECT_EQ(traversal(*curve), (Points{Vector2(0, 0), Vector2(0.5, 0), Vector2(1, 0.5), Vector2(1, 1)}));
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 5.000000", "changed 1.000000"}));
}

TEST(SubdivisionCurve2D, TurningAClosedCurveTurnsItRigidly) {
    // The pivot of a closed corner-cut curve is its first polyline point,
    // not a control point: every control point must turn about it.
    auto curve = makeCurve(unitSquare, true, SchemeQuadratic, 1);
    Points before = traversal(*curve);
    Vector2 pivot = curve->getPivot();
    // The first point of the closed quadratic polyline on the unit square, a quarter along the
    // bottom edge.
    ASSERT_EQ(pivot, Vector2(0.25, 0));

    curve->rotate90();
    Points after = traversal(*curve);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i], pivot + (before[i] - pivot).rotated90()) << i;
    }
}

TEST(SubdivisionCurve2D, CopiesKeepSchemeAndLevel) {
    auto curve = makeCurve(unitSquare, true, SchemeCubic, 2);
    std::unique_ptr<SpatialObject2D> copy = curve->clone();
    // clone returns the base type, so the type is checked before the dynamic_cast to the curve.
    ASSERT_EQ(copy->getType(), TypeCurve);
    const SubdivisionCurve2D& clone = dynamic_cast<const SubdivisionCurve2D&>(*copy);
    EXPECT_EQ(clone.getSubdivisionType(), SchemeCubic);
    EXPECT_EQ(clone.getSubdivisionLevel(), 2);
    EXPECT_TRUE(clone.isLoop());
    EXPECT_EQ(traversal(clone), traversal(*curve));

    SubdivisionCurve2D assigned;
    // Assignment must carry scheme, level and loop flag as well as the control points, or this
    // polyline would differ from the original's.
    assigned = clone;
    EXPECT_EQ(traversal(assigned), traversal(*curve));
}

}  // namespace
