// Every kind of shape drawn through the camera, read back at a few pixels:
// inside or on the shape lit, away from it dark. Each case is drawn through
// a camera along the world axes and through one turned by 45 degrees.
#include "graphics/opengl/GLTestSupport.h"

#include <cmath>
#include <functional>
#include <memory>

#include "foundation/iterator/STLContainerIterator.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialSet.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/TraversalVertexView.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/opengl/SpatialObjectDraw.h"

using namespace Project::Spatial;
using Project::Math::Vector2;
using Project::OpenGL::Camera2D;
namespace GL = Project::OpenGL;

namespace {

typedef std::vector<Vector2> Points;

// Builds a Points vector from a brace list, so the test tables can write list({{x, y}}).
Points list(std::initializer_list<Vector2> points) { return Points(points); }

// Hands a Points vector to shape constructors that take vertex sequences, as a Project iterator
// over its Vector2s.
Project::Iterator::Iterator<Vector2> iterate(const Points& points) {
    return Project::Iterator::STLContainerIterator<Points>::create(points);
}

// One row of a test table: the draw call to run and the world points to check afterwards, each
// with one pixel of slack.
struct DrawCase {
    const char* name;
    std::function<void()> draw;
    Points lit;   // some pixel within one of each is lit
    Points dark;  // every pixel within one of each is dark
};

class ShapeDrawingGL : public GLTest::GLWindowTest {
protected:
    // Cameras showing the world square around (32, 32) at one pixel per
    // unit: along the axes (world = window pixels) and turned.
    static std::vector<Camera2D> cameras() {
        Camera2D axes;
        axes.setCenter(Vector2(32, 32));
        axes.setSize(64, 64);
        // turned starts as a copy of axes, and only its direction changes, to (1, 1), a 45-degree
        // turn about the same centre.
        Camera2D turned(axes);
        turned.setDirection(Vector2(1, 1));
        return {axes, turned};
    }

    static bool anyLitAround(const Camera2D& camera, const Vector2& world, bool& offView) {
        // View coordinates are scaled by windowSize into pixels and floor picks the containing
        // pixel; under the axes camera world (20.5, 40.5) lands on pixel (20, 40).
        Vector2 view = camera.worldToView(world) * GLTest::windowSize;
        int cx = static_cast<int>(std::floor(view.x())), cy = static_cast<int>(std::floor(view.y()));
        // offView marks a centre too near the edge for its whole 3 by 3 neighbourhood to lie
        // inside the window; lit points must never be there.
        offView = cx < 1 || cy < 1 || cx > GLTest::windowSize - 2 || cy > GLTest::windowSize - 2;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Only the red channel is read: shapes are drawn white, so any nonzero red counts
                // as lit.
                if (GLTest::readPixel(cx + dx, cy + dy)[0] > 0) return true;
            }
        }
        return false;
    }

    void check(const std::vector<DrawCase>& cases) {
        int cameraIndex = 0;
        for (const Camera2D& camera : cameras()) {
            for (const DrawCase& c : cases) {
                // Each case starts from a cleared buffer and a freshly applied projection, so
                // nothing from the previous shape or camera remains.
                glClear(GL_COLOR_BUFFER_BIT);
                camera.applyProjection();
                glColor3f(1, 1, 1);
                c.draw();
                bool offView = false;
                for (const Vector2& p : c.lit) {
                    // The 3 by 3 check allows for rasterisation putting a thin line or a point one
                    // pixel away from its exact position.
                    EXPECT_TRUE(anyLitAround(camera, p, offView))
                        << c.name << " camera " << cameraIndex << " at " << p.x() << "," << p.y();
                    EXPECT_FALSE(offView) << c.name;
                }
                for (const Vector2& p : c.dark) {
                    EXPECT_FALSE(anyLitAround(camera, p, offView))
                        << c.name << " camera " << cameraIndex << " at " << p.x() << "," << p.y();
                }
            }
            ++cameraIndex;
        }
        // GL errors are checked once, after every case under both cameras.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
};

TEST_F(ShapeDrawingGL, PointsSegmentsAndCircles) {
    // The .5 centres put the vertex in the middle of a pixel, so under the axes camera it lands on
    // pixel (20, 40).
    Vertex2D vertex(Vector2(20.5, 40.5));
    LineSegment2D segment(Vector2(20, 44), Vector2(44, 44));
    // A segment of zero length must still light its single point.
    LineSegment2D collapsed(Vector2(30.5, 30.5), Vector2(30.5, 30.5));
    Circle circle(Vector2(32, 32), 8);
    // The outlined circle must leave its centre dark, while the filled one lights points 5 units
    // in; both leave points 11 units out dark.
    check({
        {"vertex", [&] { GL::drawSpatialObject(vertex, true); }, list({{20.5, 40.5}}), list({{26, 40}, {20, 34}})},
        {"segment", [&] { GL::drawSpatialObject(segment, false); }, list({{32, 44}, {22, 44}}), list({{32, 40}})},
        {"collapsed segment", [&] { GL::drawSpatialObject(collapsed, false); }, list({{30.5, 30.5}}),
         list({{34, 30}})},
        {"filled circle", [&] { GL::drawSpatialObject(circle, true); }, list({{32, 32}, {37, 32}, {32, 27}}),
         list({{43, 32}, {32, 21}})},
        {"outlined circle", [&] { GL::drawSpatialObject(circle, false); }, list({{40, 32}, {32, 24}}),
         list({{32, 32}, {44, 32}})},
        {"circle of radius 0", [&] { GL::drawCircle(Vector2(30.5, 30.5), 0, true, 64); }, list({{30.5, 30.5}}),
         list({{34, 30}})},
        {"coarse circle", [&] { GL::drawCircle(Vector2(32, 32), 10, true, 2); },  // a diamond
         list({{32, 32}, {39, 32}}), list({{40, 40}, {24, 24}})},
    });
}

TEST_F(ShapeDrawingGL, PolygonKindsFilledAndOutlined) {
    AlignedBox2D box(Vector2(22, 22), Vector2(34, 30));
    // turnedBox lies along (1, 1); the dark points (30, 16) and (40, 22) sit beside it and must
    // stay unlit even under the turned camera.
    OrientedBox2D turnedBox(10, 6, Vector2(30, 20), Vector2(1, 1));
    Triangle2D triangle(Vector2(20, 20), Vector2(40, 20), Vector2(30, 38));
    Points pentagon = list({{32, 20}, {42, 28}, {38, 40}, {26, 40}, {22, 28}});
    ConvexPolygon2D polygon(iterate(pentagon));
    // turnedCentre steps from one corner by 5 along the unit (1, 1) and by 3 along the unit (-1,
    // 1), half of the box's 10 and 6, to reach a point inside it.
    const Vector2 turnedCentre = turnedBox.getCorner(false, false) + Vector2(1, 1).normalized() * 5 +
                                 Vector2(-1, 1).normalized() * 3;
    // Outlined shapes must light their edges, such as x = 22 and y = 30 of box, and leave their
    // middles dark.
    check({
        {"filled box", [&] { GL::drawSpatialObject(box, true); }, list({{28, 26}, {23, 23}}),
         list({{38, 26}, {28, 34}})},
        {"outlined box", [&] { GL::drawSpatialObject(box, false); }, list({{22, 26}, {28, 30}}), list({{28, 26}})},
        {"box drawn directly", [&] { GL::drawBox(box, true); }, list({{28, 26}}), list({{38, 26}})},
        {"box outline drawn directly", [&] { GL::drawBox(box, false); }, list({{34, 26}}), list({{28, 26}})},
        {"oriented box", [&] { GL::drawSpatialObject(turnedBox, true); }, list({turnedCentre}),
         list({{30, 16}, {40, 22}})},
        {"triangle", [&] { GL::drawSpatialObject(triangle, true); }, list({{30, 26}, {30, 35}}),
         list({{22, 34}, {38, 34}})},
        {"polygon", [&] { GL::drawSpatialObject(polygon, true); }, list({{32, 30}, {38, 36}}),
         list({{24, 22}, {44, 40}})},
        {"polygon outline", [&] { GL::drawSpatialObject(polygon, false); }, list({{32, 40}, {22, 28}}),
         list({{32, 30}})},
    });
}

TEST_F(ShapeDrawingGL, StripsCurvesAndCompoundShapes) {
    Points corner = list({{20, 24}, {44, 24}, {44, 40}});
    LineStrip2D open(iterate(corner), false);
    // Closing adds the edge from (44, 40) back to (20, 24), which crosses x = 32 at y = 24 + 16 *
    // 12 / 24 = 32; so (32, 32) is lit for the closed strip and dark for the open one.
    LineStrip2D closed(iterate(corner), true);
    Points controls = list({{20, 20}, {32, 44}, {44, 20}});
    SubdivisionCurve2D curve(iterate(controls), false);
    // Seen as a TraversalVertexView the curve exposes its computed vertices, and the middle one
    // gives a point known to lie on the drawn curve.
    const TraversalVertexView& curvePoints = curve;
    // More vertices than the 3 control points shows that subdivision took place.
    ASSERT_GT(curvePoints.getVertexCount(), 2u);
    Vector2 onCurve = curvePoints.getVertex(curvePoints.getVertexCount() / 2);

    CompositeObject2D composite;
    // The two boxes sit at opposite corners, so the middle point (31, 31) between them and the
    // off-diagonal (39, 23) must stay dark.
    composite.addMember(AlignedBox2D(Vector2(20, 20), Vector2(26, 26)));
    composite.addMember(AlignedBox2D(Vector2(36, 36), Vector2(42, 42)));
    SpatialObjectInheritor inheritor(Circle(Vector2(32, 32), 6));
    ShapeList shapes("two shapes");
    shapes.addShape(AlignedBox2D(Vector2(20, 20), Vector2(26, 26)), "box");
    shapes.addShape(Circle(Vector2(39, 39), 3), "circle");
    Camera2D viewOfTheCentre;  // a camera is an inheritor too: its view box
    viewOfTheCentre.setCenter(Vector2(32, 32));
    // Drawn as its view box, the camera covers x 28 to 36 and y 30 to 34, so (35, 33) is lit while
    // (32, 37) and (38, 32) are dark.
    viewOfTheCentre.setSize(8, 4);

    // The shape list draws both its box and its circle, leaving the gap at (31, 31) between them
    // dark.
    check({
        {"open strip", [&] { GL::drawSpatialObject(open, true); }, list({{32, 24}, {44, 32}}), list({{32, 32}})},
        {"closed strip", [&] { GL::drawSpatialObject(closed, false); }, list({{32, 24}, {32, 32}}),
         list({{38, 28}})},
        {"curve", [&] { GL::drawSpatialObject(curve, false); }, list({onCurve, {20, 20}}), list({{32, 20}})},
        {"composite", [&] { GL::drawSpatialObject(composite, true); }, list({{23, 23}, {39, 39}}),
         list({{31, 31}, {39, 23}})},
        {"inheritor", [&] { GL::drawSpatialObject(inheritor, true); }, list({{32, 32}, {36, 32}}),
         list({{40, 32}})},
        {"camera", [&] { GL::drawSpatialObject(viewOfTheCentre, true); }, list({{32, 32}, {35, 33}}),
         list({{32, 37}, {38, 32}})},
        {"shape list", [&] { GL::drawShapeList(shapes, true); }, list({{23, 23}, {39, 39}}), list({{31, 31}})},
    });
}

TEST_F(ShapeDrawingGL, ContainerVisitorDrawsLiveShapes) {
    // left and right are kept alive by these pointers while the set holds them.
    auto left = std::make_shared<AlignedBox2D>(Vector2(20, 28), Vector2(26, 36));
    auto right = std::make_shared<Circle>(Vector2(40, 32), 3);
    SpatialSet set;
    set.add(left);
    set.add(right);
    // expired ends up pointing at a circle that is already destroyed, so drawing through it must
    // light nothing; its list of lit points is empty.
    std::weak_ptr<const SpatialObject2D> expired;
    {
        auto gone = std::make_shared<Circle>(Vector2(32, 40), 3);
        expired = gone;
    }
    // One visitor is reused for the set walk and for the lone weak pointer; its true argument asks
    // for filled shapes.
    GL::SpatialObjectDraw filled(true);
    check({
        {"set", [&] { set.forEach(filled); }, list({{23, 32}, {40, 32}}), list({{32, 32}})},
        {"expired", [&] { filled.applyConst(expired); }, list({}), list({{32, 40}})},
    });
}

}  // namespace
