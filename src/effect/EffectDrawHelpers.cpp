#include "effect/EffectDrawHelpers.h"

#include <GL/glew.h>

#include "foundation/math/Angle.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/GLFunctions.h"

namespace Project {
namespace OpenGL {

namespace {

// The direction of the segment's left normal (-y, x).
Math::Angle leftNormalAngle(const Math::Vector2& from, const Math::Vector2& to) {
    return Math::Angle((to - from).rotated90());
}

// a turned towards b by half the smaller angle between them.
Math::Angle bisector(const Math::Angle& a, const Math::Angle& b) {
    Math::Angle middle = a;
    middle.turnTowards(b, Math::AngleDelta(a.distanceTo(b)) * 0.5);
    return middle;
}

// The vertex's pair of the strip: its position moved back and forth along
// the direction by half its weight.
void emitPair(const WeightedVertex& vertex, const Math::Angle& direction) {
    const Math::Vector2 offset = Math::Vector2(direction) * (vertex.weight * 0.5);
    glVertexVector(vertex.position - offset);
    glVertexVector(vertex.position + offset);
}

// A vertex of the box frame: texture coordinate, then position.
struct FrameVertex {
    double u, v, x, y;
};

void drawFrameStrip(const FrameVertex* vertices, int count) {
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < count; ++i) {
        glTexCoord2d(vertices[i].u, vertices[i].v);
        glVertex2d(vertices[i].x, vertices[i].y);
    }
    glEnd();
}

}  // namespace

void drawWeightedLineStrip(Iterator::Iterator<WeightedVertex> vertices) {
    if (!vertices.hasNext()) return;
    WeightedVertex current = vertices.next();
    if (!vertices.hasNext()) return;

    glBegin(GL_QUAD_STRIP);
    bool first = true;
    Math::Angle previousOutgoing;
    for (;;) {
        const bool hasNext = vertices.hasNext();
        const WeightedVertex next = hasNext ? vertices.next() : WeightedVertex();
        const Math::Angle incoming = first ? leftNormalAngle(current.position, next.position) : previousOutgoing;
        if (!hasNext) {
            emitPair(current, incoming);
            break;
        }
        const Math::Angle outgoing = leftNormalAngle(current.position, next.position);
        emitPair(current, bisector(incoming, outgoing));
        previousOutgoing = outgoing;
        current = next;
        first = false;
    }
    glEnd();
}

void drawWeightedLineLoop(const Container::Vector<WeightedVertex>& vertices) {
    const std::uint32_t n = vertices.size();
    if (n == 0) return;
    glBegin(GL_QUAD_STRIP);
    for (std::uint32_t i = 0; i <= n; ++i) {
        const WeightedVertex& current = vertices.get(i % n);
        const WeightedVertex& previous = vertices.get(i > 0 ? i - 1 : n - 1);
        const WeightedVertex& next = vertices.get((i + 1) % n);
        const Math::Angle incoming = leftNormalAngle(previous.position, current.position);
        const Math::Angle outgoing = leftNormalAngle(current.position, next.position);
        emitPair(current, bisector(incoming, outgoing));
    }
    glEnd();
}

void drawBoxFrame(const Spatial::AlignedBox2D& box, double a, double b) {
    const double x0 = box.getMinX(), x1 = box.getMaxX();
    const double y0 = box.getMinY(), y1 = box.getMaxY();
    // The side bands, from the outer edge (u = 0) to the box (u = 1).
    const double sides[2][2] = {{x0 - a, x0}, {x1 + a, x1}};
    for (const auto& side : sides) {
        const double outer = side[0], inner = side[1];
        const FrameVertex band[] = {{0, 0, outer, y0 - b}, {1, 0, inner, y0 - b}, {0, 1, outer, y0},
                                    {1, 1, inner, y0},     {0, 1, outer, y1},     {1, 1, inner, y1},
                                    {0, 0, outer, y1 + b}, {1, 0, inner, y1 + b}};
        drawFrameStrip(band, 8);
    }
    // The bottom band, the box and the top band.
    const FrameVertex middle[] = {{1, 0, x0, y0 - b}, {1, 0, x1, y0 - b}, {1, 1, x0, y0}, {1, 1, x1, y0},
                                  {1, 1, x0, y0},     {1, 1, x1, y0},     {1, 1, x0, y1}, {1, 1, x1, y1},
                                  {1, 1, x0, y1},     {1, 1, x1, y1},     {1, 0, x0, y1 + b}, {1, 0, x1, y1 + b}};
    drawFrameStrip(middle, 12);
}

}  // namespace OpenGL
}  // namespace Project
