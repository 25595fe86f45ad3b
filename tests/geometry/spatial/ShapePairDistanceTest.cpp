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
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

using namespace Project::Spatial;
using Project::Math::Vector2;

namespace {

typedef std::vector<Vector2> Points;

Project::Container::Vector<Vector2> listOf(const Points& points) {
    Project::Container::Vector<Vector2> list;
    for (const Vector2& p : points) list.pushBack(p);
    return list;
}

ConvexPolygon2D diamond() { return ConvexPolygon2D(listOf({Vector2(0, 0.5), Vector2(0.5, 0), Vector2(1, 0.5), Vector2(0.5, 1)}).getIterator()); }

// One shape of every kind, each inside the unit cell with its leftmost and
// rightmost outline points at height 0.5 (so the distance between two of
// them side by side is the horizontal gap between those points).
struct Kind {
    const char* name;
    std::function<std::unique_ptr<SpatialObject2D>()> make;
    double left;   // x of the leftmost outline point
    double right;  // x of the rightmost outline point
};

std::vector<Kind> allKinds() {
    typedef std::unique_ptr<SpatialObject2D> Shape;
    return {
        {"vertex", [] { return Shape(new Vertex2D(Vector2(0.5, 0.5))); }, 0.5, 0.5},
        {"segment", [] { return Shape(new LineSegment2D(Vector2(0, 0.5), Vector2(1, 0.5))); }, 0, 1},
        {"circle", [] { return Shape(new Circle(Vector2(0.5, 0.5), 0.5)); }, 0, 1},
        {"abox", [] { return Shape(new AlignedBox2D(Vector2(0, 0), Vector2(1, 1))); }, 0, 1},
        {"obox", [] { return Shape(new OrientedBox2D(std::sqrt(0.5), std::sqrt(0.5), Vector2(0, 0.5), Vector2(1, -1))); }, 0, 1},
        {"triangle", [] { return Shape(new Triangle2D(Vector2(0, 0), Vector2(1, 0.5), Vector2(0, 1))); }, 0, 1},
        {"polygon", [] { return Shape(new ConvexPolygon2D(diamond())); }, 0, 1},
        {"lineStrip",
         [] { return Shape(new LineStrip2D(listOf({Vector2(0, 0), Vector2(0, 1), Vector2(1, 0.5)}).getIterator(), false)); },
         0, 1},
        {"curve",
         [] {
             SubdivisionCurve2D* curve =
                 new SubdivisionCurve2D(listOf({Vector2(0, 0.5), Vector2(0.5, 1), Vector2(1, 0.5)}).getIterator(), false);
             curve->setSubdivisionLevel(2);
             return Shape(curve);
         },
         0, 1},
        {"composite",
         [] {
             CompositeObject2D* composite = new CompositeObject2D();
             composite->addMember(LineSegment2D(Vector2(0, 0.5), Vector2(0.4, 0.5)));
             composite->addMember(Triangle2D(Vector2(0.6, 0), Vector2(1, 0.5), Vector2(0.6, 1)));
             return Shape(composite);
         },
         0, 1},
        {"inheritor", [] { return Shape(new SpatialObjectInheritor(diamond())); }, 0, 1},
    };
}

TEST(ShapePairDistance, EveryPairOfKindsAnswersInBothOrders) {
    // Shapes that leave the question to each other used to hand it back and
    // forth for ever (a polygon and a strip, a segment and an inheritor...).
    const std::vector<Kind> kinds = allKinds();
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(TypeCount));
    for (const Kind& a : kinds) {
        for (const Kind& b : kinds) {
            std::unique_ptr<SpatialObject2D> first = a.make();
            std::unique_ptr<SpatialObject2D> second = b.make();
            second->translate(Vector2(3, 0));
            double gap = 3 + b.left - a.right;
            std::string pair = std::string(a.name) + " / " + b.name;

            EXPECT_FALSE(first->intersects(*second)) << pair;
            EXPECT_NEAR(first->squaredDistanceTo(*second, true), gap * gap, 1e-9) << pair;
            EXPECT_NEAR(second->squaredDistanceTo(*first, true), gap * gap, 1e-9) << pair;
            EXPECT_NEAR(first->distanceTo(*second, true), gap, 1e-9) << pair;
        }
    }
}

TEST(ShapePairDistance, StripsAndCompositesMeasureToTheNearestPart) {
    // A strip wrapped around a square: the square's outline is 1 from the
    // strip's inner edge, though their centres coincide.
    LineStrip2D ring(listOf({Vector2(-2, -2), Vector2(2, -2), Vector2(2, 2), Vector2(-2, 2)}).getIterator(), true);
    AlignedBox2D square(Vector2(-1, -1), Vector2(1, 1));
    EXPECT_DOUBLE_EQ(ring.squaredDistanceFrom(square), 1.0);
    EXPECT_DOUBLE_EQ(square.squaredDistanceFrom(ring), 1.0);

    CompositeObject2D pair;
    pair.addMember(AlignedBox2D(Vector2(10, 0), Vector2(11, 1)));
    pair.addMember(Circle(Vector2(0, 5), 1));
    EXPECT_DOUBLE_EQ(pair.squaredDistanceFrom(ring), 4.0);  // the circle, 1 above the ring's top
    EXPECT_DOUBLE_EQ(ring.squaredDistanceFrom(pair), 4.0);

    // Nothing to measure to.
    CompositeObject2D empty;
    EXPECT_TRUE(std::isinf(empty.squaredDistanceTo(square, true)));
    EXPECT_TRUE(std::isinf(LineStrip2D().squaredDistanceTo(square, true)));
}

}  // namespace
