/*
 * Draws Box2D's debug calls through six virtual primitives (blending, colour, point size, begin,
 * vertex, end) that map onto immediate-mode OpenGL. Filled shapes are a blended, half-intensity
 * fan followed by a full-alpha outline, and circles are fixed polygons. Each draw call sets its
 * own colour first, so no colour carries over from one call to the next.
 */
#include "geometry/physics/DebugDraw.h"

#include <cmath>

#include <GL/glew.h>

namespace Project {
namespace Physics {

namespace {

// Vertices per circle: more gives smoother circles at the cost of more vertex calls.
const int circleSegments = 16;
// In physics units, as drawn by DrawTransform.
const float axisLength = 0.4f;

}  // namespace

DebugDraw::DebugDraw() = default;

DebugDraw::~DebugDraw() = default;

void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // Alpha is forced to 1, so outlines ignore the alpha of Box2D's colour.
    setColor(color.r, color.g, color.b, 1.0f);
    drawVertices(LineLoop, vertices, vertexCount);
}

void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    setBlending(true);
    // Halving the colour and alpha dims the fill so that the outline drawn next stands out; e.g.
    // red (1, 0, 0) fills as (0.5, 0, 0, 0.5).
    setColor(0.5f * color.r, 0.5f * color.g, 0.5f * color.b, 0.5f);
    drawVertices(TriangleFan, vertices, vertexCount);
    // Blending goes off before the outline, so the outline is drawn opaque and blending ends
    // disabled.
    setBlending(false);
    // The outline is drawn after the fill so that it sits on top.
    DrawPolygon(vertices, vertexCount, color);
}

void DebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    setColor(color.r, color.g, color.b, 1.0f);
    drawCirclePoints(LineLoop, center, radius);
}

void DebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    setBlending(true);
    setColor(0.5f * color.r, 0.5f * color.g, 0.5f * color.b, 0.5f);
    drawCirclePoints(TriangleFan, center, radius);
    setBlending(false);
    DrawCircle(center, radius, color);
    // Box2D's axis is a unit vector, so scaling it by the radius ends the line on the outline.
    drawLine(center, center + radius * axis);
}

void DebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    setColor(color.r, color.g, color.b, 1.0f);
    drawLine(p1, p2);
}

void DebugDraw::DrawTransform(const b2Transform& xf) {
    setColor(1.0f, 0.0f, 0.0f, 1.0f);
    // GetXAxis and GetYAxis are the rotation's unit axes, so each line is exactly axisLength long.
    drawLine(xf.p, xf.p + axisLength * xf.q.GetXAxis());
    setColor(0.0f, 1.0f, 0.0f, 1.0f);
    drawLine(xf.p, xf.p + axisLength * xf.q.GetYAxis());
}

void DebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    setPointSize(size);
    setColor(color.r, color.g, color.b, 1.0f);
    beginPrimitive(Points);
    addVertex(p.x, p.y);
    endPrimitive();
    // Restores the default point size so that later points are unaffected.
    setPointSize(1.0f);
}

void DebugDraw::drawVertices(Primitive primitive, const b2Vec2* vertices, int32 vertexCount) {
    beginPrimitive(primitive);
    for (int32 i = 0; i < vertexCount; ++i) addVertex(vertices[i].x, vertices[i].y);
    endPrimitive();
}

void DebugDraw::drawCirclePoints(Primitive primitive, const b2Vec2& center, float radius) {
    // With 16 segments the step is 2π/16, about 0.393 radians (22.5 degrees).
    const float step = 2.0f * b2_pi / circleSegments;
    beginPrimitive(primitive);
    for (int i = 0; i < circleSegments; ++i) {
        // Angles run from 0 to 15 steps, stopping one step short of 2π; LineLoop and TriangleFan
        // close the shape themselves.
        float angle = step * static_cast<float>(i);
        addVertex(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
    }
    endPrimitive();
}

void DebugDraw::drawLine(const b2Vec2& from, const b2Vec2& to) {
    beginPrimitive(Lines);
    addVertex(from.x, from.y);
    addVertex(to.x, to.y);
    endPrimitive();
}

void DebugDraw::setBlending(bool enabled) {
    if (enabled) {
        glEnable(GL_BLEND);
        // Standard alpha blending: the source is weighted by its alpha, the destination by 1 minus
        // it.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void DebugDraw::setColor(float red, float green, float blue, float alpha) { glColor4f(red, green, blue, alpha); }

void DebugDraw::setPointSize(float size) { glPointSize(size); }

void DebugDraw::beginPrimitive(Primitive primitive) {
    // Every enumerator has a case, so each beginPrimitive issues a glBegin for the endPrimitive
    // that follows.
    switch (primitive) {
        case Points:
            glBegin(GL_POINTS);
            break;
        case Lines:
            glBegin(GL_LINES);
            break;
        case LineLoop:
            glBegin(GL_LINE_LOOP);
            break;
        case TriangleFan:
            glBegin(GL_TRIANGLE_FAN);
            break;
    }
}

void DebugDraw::addVertex(float x, float y) { glVertex2f(x, y); }

// Must follow each beginPrimitive. GL allows only vertex and colour calls between glBegin and
// glEnd, which is why the point size and blending are set before beginPrimitive.
void DebugDraw::endPrimitive() { glEnd(); }

}  // namespace Physics
}  // namespace Project
