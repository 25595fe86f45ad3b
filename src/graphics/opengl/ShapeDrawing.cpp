/*
 * Draws 2D spatial shapes with immediate-mode GL, using the current colour and matrix.
 * drawSpatialObject dispatches on the shape's type tag, downcasts to the concrete class, and hands
 * the result to the matching primitive routine. Composites and inheritors recurse back into it, so
 * nested shapes are drawn depth-first. The filled flag chooses solid primitives or outlines;
 * points, segments and line chains ignore it. Circles take their vertices from one shared table of
 * 256 directions, stepped through at a stride set by the segment count.
 */
#include "graphics/opengl/ShapeDrawing.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialType.h"
#include "graphics/opengl/GLFunctions.h"

namespace Project {
namespace OpenGL {

namespace {

// With 256 entries, a segment count that divides it gives evenly spaced vertices; for example, 32
// segments use every eighth entry.
const int circleTableSize = 256;

// Unit vectors at 256 equal steps around the circle, made on first use: no
// circle ever calls a trigonometric function after that.
const std::array<Math::Vector2, circleTableSize>& circleTable() {
    // A function-local static is built once, on the first call; C++11 makes that initialisation
    // thread-safe.
    static const std::array<Math::Vector2, circleTableSize> table = []() {
        std::array<Math::Vector2, circleTableSize> directions;
        const double step = 2 * M_PI / circleTableSize;
        for (int k = 0; k < circleTableSize; ++k) {
            directions[k] = Math::Vector2(std::cos(step * k), std::sin(step * k));
        }
        return directions;
    }();
    return table;
}

void drawPoint(const Math::Vector2& point) {
    glBegin(GL_POINTS);
    glVertexVector(point);
    glEnd();
}

void drawComposite(const Spatial::CompositeObject2D& composite, bool filled) {
    // Members are held weakly; expired ones fail lock and are skipped.
    Iterator::Iterator<std::weak_ptr<Spatial::SpatialObject2D>> members = composite.getMembers();
    while (members.hasNext()) {
        std::shared_ptr<Spatial::SpatialObject2D> member = members.next().lock();
        if (member) drawSpatialObject(*member, filled);
    }
}

}  // namespace

void drawSpatialObject(const Spatial::SpatialObject2D& shape, bool filled) {
    // The type tag picks the cast. A shape whose cast fails draws nothing.
    switch (shape.getType()) {
        case Spatial::TypeAlignedBox:
        case Spatial::TypeOrientedBox:
        case Spatial::TypeTriangle:
        case Spatial::TypePolygon:
            // Aligned boxes, oriented boxes, triangles and polygons all take the convex-polygon
            // path; drawBox is not used here.
            if (auto polygon = dynamic_cast<const Spatial::BaseConvexPolygon2D*>(&shape)) drawPolygon(*polygon, filled);
            break;
        case Spatial::TypeVertex:
            // A vertex is drawn as a single point at its centre.
            drawPoint(shape.getCenter());
            break;
        case Spatial::TypeLineSegment:
            if (auto segment = dynamic_cast<const Spatial::LineSegment2D*>(&shape)) {
                drawSegment(segment->getStart(), segment->getEnd());
            }
            break;
        case Spatial::TypeCircle:
            if (auto circle = dynamic_cast<const Spatial::Circle*>(&shape)) {
                drawCircle(circle->getCenter(), circle->getRadius(), filled, defaultCircleSegments);
            }
            break;
        case Spatial::TypeLineStrip:
        case Spatial::TypeCurve:
            // A curve is drawn only when it is a LineStrip2D, and then as its chain of straight
            // pieces.
            if (auto strip = dynamic_cast<const Spatial::LineStrip2D*>(&shape)) drawVertexChain(*strip);
            break;
        case Spatial::TypeComposite:
            if (auto composite = dynamic_cast<const Spatial::CompositeObject2D*>(&shape)) {
                drawComposite(*composite, filled);
            }
            break;
        case Spatial::TypeInheritor:
            if (auto inheritor = dynamic_cast<const Spatial::SpatialObjectInheritor*>(&shape)) {
                // An inheritor is drawn as the shape it holds, with the same filled flag.
                drawSpatialObject(inheritor->getHeldShape(), filled);
            }
            break;
        // Types not listed draw nothing.
        default:
            break;
    }
}

void drawPolygon(const Spatial::BaseConvexPolygon2D& polygon, bool filled) {
    const Spatial::VertexSequence& vertices = polygon;
    uint32_t count = vertices.getVertexCount();
    // Returning here avoids a glBegin with no vertices.
    if (count == 0) return;
    if (filled) {
        glBegin(GL_TRIANGLE_FAN);
        // The fan pivots on the centre; for a convex polygon, each edge forms one triangle with
        // that centre.
        glVertexVector(polygon.getCenter());
        for (uint32_t i = 0; i < count; ++i) glVertexVector(vertices.getVertex(i));
        // Repeating the first vertex closes the fan. For example, a triangle sends the centre plus
        // 4 vertices, which makes 3 triangles.
        glVertexVector(vertices.getVertex(0));
    } else {
        // A line loop closes itself, so no vertex is repeated.
        glBegin(GL_LINE_LOOP);
        for (uint32_t i = 0; i < count; ++i) glVertexVector(vertices.getVertex(i));
    }
    glEnd();
}

void drawSegment(const Math::Vector2& a, const Math::Vector2& b) {
    // A zero-length segment is drawn as a point so that it still shows.
    if (a == b) {
        drawPoint(a);
        return;
    }
    glBegin(GL_LINES);
    glVertexVector(a);
    glVertexVector(b);
    glEnd();
}

void drawBox(const Spatial::AlignedBox2D& box, bool filled) {
    // Corners are sent in the box's own vertex order; both the quad and the loop need them in
    // order around the box.
    const Spatial::VertexSequence& corners = box;
    glBegin(filled ? GL_QUADS : GL_LINE_LOOP);
    for (uint32_t i = 0; i < 4; ++i) glVertexVector(corners.getVertex(i));
    glEnd();
}

void drawCircle(const Math::Vector2& centre, double radius, bool filled, int segments) {
    // Written as !(radius > 0) so that zero, negative and NaN radii all fall back to a single
    // point.
    if (!(radius > 0)) {
        drawPoint(centre);
        return;
    }
    const std::array<Math::Vector2, circleTableSize>& table = circleTable();
    // Counts below 1 are raised to 1 before the division below.
    if (segments < 1) segments = 1;
    // The stride is 256 / segments, kept between 1 and 64, so a circle gets 4 to 256 vertices. For
    // example, 32 segments give stride 8 and 32 vertices, 1000 give stride 1 and 256, and 3 give
    // 85, clamped to 64, so 4.
    int step = std::min(std::max(circleTableSize / segments, 1), 64);
    if (filled) {
        glBegin(GL_TRIANGLE_FAN);
        glVertexVector(centre);
    } else {
        glBegin(GL_LINE_LOOP);
    }
    for (int k = 0; k < circleTableSize; k += step) glVertexVector(centre + table[k] * radius);
    // Repeats the first rim vertex to close the fan; the outline's loop closes itself.
    if (filled) glVertexVector(centre + table[0] * radius);
    glEnd();
}

void drawVertexChain(const Spatial::LineStrip2D& strip) {
    const Spatial::TraversalVertexView& vertices = strip;
    // A loop closes back to the first vertex; an open strip ends at the last one.
    glBegin(strip.isLoop() ? GL_LINE_LOOP : GL_LINE_STRIP);
    uint32_t count = vertices.getVertexCount();
    for (uint32_t i = 0; i < count; ++i) glVertexVector(vertices.getVertex(i));
    glEnd();
}

void drawShapeList(const Spatial::ShapeList& list, bool filled) {
    for (uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const Spatial::SpatialObject2D* shape = list.getShape(i);
        // Null entries in the list are skipped.
        if (shape) drawSpatialObject(*shape, filled);
    }
}

}  // namespace OpenGL
}  // namespace Project
