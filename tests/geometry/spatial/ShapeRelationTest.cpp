/*
 * Checks, for every pairing of a small shape kind with a large one, the whole row of relation
 * codes from spatialRelationHolds in both orders, together with getRelation and squaredDistanceTo.
 * SmallKind and LargeKind are tables of factories, so every loop pass builds fresh shapes and no
 * pairing depends on another's state. Small shapes are centred at (1, 1), which lies inside every
 * large kind, then at each large kind's justOutside point, then at (-60, 40), beyond all their
 * bounds. The last test pairs small kinds with each other at five offsets and checks that
 * intersects agrees from both sides and with getRelation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialRelation.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

// The relation codes between every kind of shape: small shapes of each kind
// placed inside, across the outline of, and far from large shapes of each kind
// that has an inside, checked from both sides. This runs every pair through
// its dispatch, including the pairs that leave the question to each other.

using namespace Project::Spatial;
using Project::Math::Vector2;

namespace {

typedef std::unique_ptr<SpatialObject2D> Shape;

// Adds c to each offset and keeps the offsets' order, which becomes the vertex order of the
// polygon or strip built from the result; for c = (1, 1) the offset (-0.5, -0.4) gives (0.5, 0.6).
Project::Container::Vector<Vector2> around(const Vector2& c, const std::vector<Vector2>& offsets) {
    Project::Container::Vector<Vector2> points;
    for (const Vector2& offset : offsets) points.pushBack(c + offset);
    return points;
}

// canStraddle is false only for the vertex: a single point cannot lie across an outline, so the
// straddle test skips it and the symmetry test judges it by containsPoint instead.
struct SmallKind {
    const char* name;
    std::function<Shape(Vector2)> make;
    bool canStraddle;
};

// Each about one unit across, centred near c.
std::vector<SmallKind> smallKinds() {
    return {
        {"vertex", [](Vector2 c) { return Shape(new Vertex2D(c)); }, false},
        {"segment", [](Vector2 c) { return Shape(new LineSegment2D(c - Vector2(0.5, 0.2), c + Vector2(0.5, 0.2))); }, true},
        {"circle", [](Vector2 c) { return Shape(new Circle(c, 0.5)); }, true},
        {"abox", [](Vector2 c) { return Shape(new AlignedBox2D(c - Vector2(0.5, 0.4), c + Vector2(0.5, 0.4))); }, true},
        {"obox",
         [](Vector2 c) {
             // The point passed is c less half the sum of 0.8 along d and 0.6 along d turned a
             // right angle, so a box with those sides is centred on c.
             Vector2 d = Vector2(1, 1).normalized();
             return Shape(new OrientedBox2D(0.8, 0.6, c - (d * 0.8 + d.rotated90() * 0.6) * 0.5, d));
         },
         true},
        {"triangle",
         [](Vector2 c) { return Shape(new Triangle2D(c + Vector2(-0.5, -0.4), c + Vector2(0.5, -0.4), c + Vector2(0, 0.5))); },
         true},
        {"polygon",
         [](Vector2 c) {
             std::vector<Vector2> pentagon;
             // 1.2566 is close to 2π/5, so this places five points counter-clockwise on a circle
             // of radius 0.5, starting on the positive x axis.
             for (int k = 0; k < 5; ++k) pentagon.push_back(Vector2(std::cos(k * 1.2566), std::sin(k * 1.2566)) * 0.5);
             return Shape(new ConvexPolygon2D(around(c, pentagon).getIterator()));
         },
         true},
        {"lineStrip",
         [](Vector2 c) {
             return Shape(new LineStrip2D(
                 around(c, {Vector2(-0.5, -0.4), Vector2(0, 0.5), Vector2(0.5, -0.4)}).getIterator(), false));
         },
         true},
        {"curve",
         [](Vector2 c) {
             SubdivisionCurve2D* curve = new SubdivisionCurve2D(
                 around(c, {Vector2(-0.5, -0.5), Vector2(0, 0.9), Vector2(0.5, -0.5)}).getIterator(), false);
             curve->setSubdivisionLevel(1);
             return Shape(curve);
         },
         true},
        {"composite",
         [](Vector2 c) {
             // Two 0.4 by 0.6 boxes with a gap from x = -0.1 to 0.1 around c, so the point c
             // itself lies in neither member.
             CompositeObject2D* composite = new CompositeObject2D();
             composite->addMember(AlignedBox2D(c + Vector2(-0.5, -0.3), c + Vector2(-0.1, 0.3)));
             composite->addMember(AlignedBox2D(c + Vector2(0.1, -0.3), c + Vector2(0.5, 0.3)));
             return Shape(composite);
         },
         true},
        {"inheritor", [](Vector2 c) { return Shape(new SpatialObjectInheritor(Circle(c, 0.4))); }, true},
    };
}

struct LargeKind {
    const char* name;
    std::function<Shape()> make;
    // Where a small shape centred there lies just outside the outline.
    Vector2 justOutside;
    // Whether it holds line strips and curves (only shapes judging by bounds do).
    bool holdsStrips;
};

std::vector<LargeKind> largeKinds() {
    // Unit vectors at 30 and 22.5 degrees: the 8 by 8 oriented box is centred on the origin and
    // turned 30 degrees, so d30 * 4.15 is 0.15 past the middle of one side; the radius-6 octagon's
    // edge midpoints lie along 22.5 degrees at 6 cos(π/8), and d22 puts justOutside 0.15 beyond
    // one; the triangle's (0, -6.15) is 0.15 below its bottom edge y = -6.
    const Vector2 d30(std::cos(M_PI / 6), std::sin(M_PI / 6));
    const Vector2 d22(std::cos(M_PI / 8), std::sin(M_PI / 8));
    return {
        {"circle", [] { return Shape(new Circle(Vector2(0, 0), 5)); }, Vector2(5.15, 0), false},
        {"abox", [] { return Shape(new AlignedBox2D(Vector2(-5, -5), Vector2(5, 5))); }, Vector2(5.15, 0), true},
        {"obox",
         [d30] { return Shape(new OrientedBox2D(8, 8, (d30 + d30.rotated90()) * -4.0, d30)); },
         d30 * 4.15, false},
        {"triangle",
         [] { return Shape(new Triangle2D(Vector2(-12, -6), Vector2(12, -6), Vector2(0, 14))); },
         Vector2(0, -6.15), false},
        {"polygon",
         [] {
             std::vector<Vector2> octagon;
             for (int k = 0; k < 8; ++k) octagon.push_back(Vector2(std::cos(k * M_PI / 4), std::sin(k * M_PI / 4)) * 6.0);
             return Shape(new ConvexPolygon2D(around(Vector2(), octagon).getIterator()));
         },
         d22 * (6 * std::cos(M_PI / 8) + 0.15), false},
        {"composite",
         [] {
             // The far box at x 18 to 22 widens the composite's bounds; justOutside (-5.15, 0)
             // sits beside the left side of the first box, well away from it.
             CompositeObject2D* composite = new CompositeObject2D();
             composite->addMember(AlignedBox2D(Vector2(-5, -5), Vector2(5, 5)));
             composite->addMember(AlignedBox2D(Vector2(18, -2), Vector2(22, 2)));
             return Shape(composite);
         },
         Vector2(-5.15, 0), true},
        {"inheritor", [] { return Shape(new SpatialObjectInheritor(Circle(Vector2(0, 0), 5))); }, Vector2(5.15, 0), false},
    };
}

// expected is indexed by relation code, so it needs one entry for each code from 0 to Any; the
// code one past Any must never hold.
void expectRelations(const SpatialObject2D& held, const SpatialObject2D& query, const std::vector<bool>& expected,
                     const std::string& what) {
    for (int relation = 0; relation <= Any; ++relation) {
        EXPECT_EQ(spatialRelationHolds(held, query, static_cast<SpatialRelation>(relation)), expected[relation])
            << what << ", relation " << relation;
    }
    EXPECT_FALSE(spatialRelationHolds(held, query, static_cast<SpatialRelation>(Any + 1))) << what;
}

TEST(ShapeRelations, SmallShapesInsideLargeOnes) {
    for (const LargeKind& large : largeKinds()) {
        for (const SmallKind& small : smallKinds()) {
            Shape big = large.make();
            Shape little = small.make(Vector2(1, 1));
            // Only kinds with holdsStrips count a line strip or curve as inside; for the rest such
            // a shape only intersects, so lineStrip in circle expects contained false and
            // getRelation Intersects.
            bool contained = large.holdsStrips || (little->getType() != TypeLineStrip && little->getType() != TypeCurve);
            std::string pair = std::string(small.name) + " in " + large.name;
            // Codes: query contains held, held contains query, intersects,
            // bounds overlap, query contains held's centre, any.
            expectRelations(*little, *big, {contained, false, true, true, true, true}, pair);
            // With the roles swapped, none of the small shapes at (1, 1) reaches the large shape's
            // centre at the origin, so that code is false.
            expectRelations(*big, *little, {false, contained, true, true, false, true}, pair + " (reversed)");
            EXPECT_EQ(big->getRelation(*little), contained ? RelationContains : RelationIntersects) << pair;
        }
    }
}

TEST(ShapeRelations, SmallShapesAcrossTheOutline) {
    for (const LargeKind& large : largeKinds()) {
        for (const SmallKind& small : smallKinds()) {
            if (!small.canStraddle) continue;
            Shape big = large.make();
            Shape little = small.make(large.justOutside);
            std::string pair = std::string(small.name) + " across " + large.name;
            // Across the outline each side only meets the other: no containment either way and
            // neither holds the other's centre.
            expectRelations(*little, *big, {false, false, true, true, false, true}, pair);
            expectRelations(*big, *little, {false, false, true, true, false, true}, pair + " (reversed)");
            EXPECT_EQ(big->getRelation(*little), RelationIntersects) << pair;
            // With true the distance is taken between the shapes themselves, not their centres, so
            // shapes that meet give exactly zero.
            EXPECT_EQ(big->squaredDistanceTo(*little, true), 0.0) << pair;
        }
    }
}

TEST(ShapeRelations, SmallShapesFarAway) {
    for (const LargeKind& large : largeKinds()) {
        for (const SmallKind& small : smallKinds()) {
            Shape big = large.make();
            // (-60, 40) lies beyond the bounds of every large kind, including the composite's far
            // box, so not even the bounds overlap and only the any code holds.
            Shape little = small.make(Vector2(-60, 40));
            std::string pair = std::string(small.name) + " far from " + large.name;
            expectRelations(*little, *big, {false, false, false, false, false, true}, pair);
            expectRelations(*big, *little, {false, false, false, false, false, true}, pair + " (reversed)");
            EXPECT_EQ(big->getRelation(*little), RelationApart) << pair;
            EXPECT_GT(big->squaredDistanceTo(*little, true), 0.0) << pair;
        }
    }
}

TEST(ShapeRelations, IntersectionIsSymmetricBetweenEveryPairOfKinds) {
    const std::vector<SmallKind> kinds = smallKinds();
    // Offsets run from almost on top of each other to 2.5 apart, farther than two shapes about one
    // unit across reach; their x values all differ, so the label names each offset.
    const std::vector<Vector2> offsets{Vector2(0.05, 0.03), Vector2(0.33, 0.21), Vector2(0.87, -0.13),
                                       Vector2(-0.71, 0.62), Vector2(2.5, 0.1)};
    for (const SmallKind& a : kinds) {
        for (const SmallKind& b : kinds) {
            for (const Vector2& offset : offsets) {
                Shape first = a.make(Vector2(0, 0));
                Shape second = b.make(offset);
                std::string pair = std::string(a.name) + " / " + b.name + " at " + std::to_string(offset.x());
                bool meet = first->intersects(*second);
                EXPECT_EQ(second->intersects(*first), meet) << pair;
                // Shapes that do not meet must also measure a positive distance between them.
                if (!meet) {
                    EXPECT_GT(first->squaredDistanceTo(*second, true), 0.0) << pair;
                }
                int relation = first->getRelation(*second);
                // A Contains from getRelation must agree with contains() for every second kind but
                // the vertex.
                if (relation == RelationContains && second->getType() != TypeVertex) {
                    EXPECT_TRUE(first->contains(*second)) << pair;
                }
                // getRelation is anything but Apart exactly when the shapes meet; a vertex's only
                // point is the offset, so for it this is whether first contains that point, and a
                // vertex at (2.5, 0.1) must come out Apart.
                EXPECT_EQ(relation != RelationApart, b.canStraddle ? meet : first->containsPoint(offset)) << pair;
            }
        }
    }
}

}  // namespace
