#pragma once

#include <box2d/b2_draw.h>

namespace Project {
namespace Physics {

// Draws Box2D's own debug picture of the world (shapes, joints, boxes, pairs,
// centres of mass; Box2D's flags 1, 2, 4, 8, 16) with immediate-mode OpenGL,
// for tuning levels. Every coordinate arrives in physics units: the caller
// draws inside a scale of 64 (physicsScale) on x and y.
//
// Solid shapes are filled at half colour and half alpha with blending on,
// then outlined at full alpha; blending is left off afterwards.
class DebugDraw : public b2Draw {
public:
    DebugDraw();
    ~DebugDraw() override;

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    // Outlines of 16 points.
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    // Also a line from the centre along the axis to the outline.
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    // The x axis in red and the y axis in green, 0.4 units long.
    void DrawTransform(const b2Transform& xf) override;
    // A GL point of the size (pixels).
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

protected:
    enum Primitive { Points, Lines, LineLoop, TriangleFan };

    // The GL calls everything above is made of; a stand-in can record them.
    virtual void setBlending(bool enabled);
    virtual void setColor(float red, float green, float blue, float alpha);
    virtual void setPointSize(float size);
    virtual void beginPrimitive(Primitive primitive);
    virtual void addVertex(float x, float y);
    virtual void endPrimitive();

private:
    void drawVertices(Primitive primitive, const b2Vec2* vertices, int32 vertexCount);
    void drawCirclePoints(Primitive primitive, const b2Vec2& center, float radius);
    void drawLine(const b2Vec2& from, const b2Vec2& to);
};

}  // namespace Physics
}  // namespace Project
