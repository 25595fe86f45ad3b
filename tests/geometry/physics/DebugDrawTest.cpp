/*
 * Replaces DebugDraw's GL calls with a recorder so tests can check what Box2D's debug drawing
 * produces. For each primitive it keeps the colour and blending in effect when the primitive
 * began, together with its vertices. Tests attach the recorder to the Box2D world, call DebugDraw
 * with chosen flags, and detach it before the recorder goes out of scope. They check that nothing
 * is drawn without flags, that a polygon becomes a blended translucent fan followed by an opaque
 * loop in physics units, and which figures circles, joints and centres of mass produce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/physics/DebugDraw.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/DistanceJointDef.h"
#include "geometry/spatial/Circle.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// Stands in for GL: records each primitive with its colour, and the
// blending switches.
class RecordingDraw : public DebugDraw {
public:
    // Colour and blending are copied when a primitive begins, so later state changes do not alter
    // an earlier entry.
    struct Drawn {
        Primitive primitive;
        float color[4];
        bool blending;
        std::vector<b2Vec2> vertices;
    };

    std::vector<Drawn> drawn;
    bool blending = false;
    int blendingSwitches = 0;

    int count(Primitive primitive) const {
        int result = 0;
        for (const Drawn& d : drawn) result += d.primitive == primitive;
        return result;
    }

    using DebugDraw::LineLoop;
    using DebugDraw::Lines;
    using DebugDraw::TriangleFan;

protected:
    void setBlending(bool enabled) override {
        blending = enabled;
        ++blendingSwitches;
    }
    void setColor(float red, float green, float blue, float alpha) override {
        color[0] = red;
        color[1] = green;
        color[2] = blue;
        color[3] = alpha;
    }
    void setPointSize(float) override {}
    void beginPrimitive(Primitive primitive) override {
        drawn.push_back(Drawn{primitive, {color[0], color[1], color[2], color[3]}, blending, {}});
    }
    // drawn.back() needs an entry, so this relies on beginPrimitive having been called first.
    void addVertex(float x, float y) override { drawn.back().vertices.push_back(b2Vec2(x, y)); }
    void endPrimitive() override {}

private:
    float color[4] = {0, 0, 0, 0};
};

TEST(DebugDraw, NothingIsDrawnWithoutFlags) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(640, 320), 64, 64);
    RecordingDraw draw;
    world.getB2World()->SetDebugDraw(&draw);
    world.getB2World()->DebugDraw();
    EXPECT_TRUE(draw.drawn.empty());
    // Detached before the recorder is destroyed, so the world keeps no pointer to it.
    world.getB2World()->SetDebugDraw(nullptr);
}

TEST(DebugDraw, ShapesArriveInPhysicsUnitsFilledThenOutlined) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(640, 320), 64, 64);
    RecordingDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit);
    world.getB2World()->SetDebugDraw(&draw);
    world.getB2World()->DebugDraw();
    world.getB2World()->SetDebugDraw(nullptr);

    ASSERT_EQ(2u, draw.drawn.size());
    const RecordingDraw::Drawn& fill = draw.drawn[0];
    const RecordingDraw::Drawn& outline = draw.drawn[1];
    EXPECT_EQ(RecordingDraw::TriangleFan, fill.primitive);
    // The fill is drawn with blending on at half alpha; the outline is drawn opaque with blending
    // off and twice the fill's red.
    EXPECT_TRUE(fill.blending);
    EXPECT_FLOAT_EQ(0.5f, fill.color[3]);
    EXPECT_EQ(RecordingDraw::LineLoop, outline.primitive);
    EXPECT_FALSE(outline.blending);
    EXPECT_FLOAT_EQ(1.0f, outline.color[3]);
    EXPECT_FLOAT_EQ(2.0f * fill.color[0], outline.color[0]);
    EXPECT_FALSE(draw.blending);  // left off

    // The box of 64 at (640, 320) spans (9.5, 4.5) to (10.5, 5.5).
    ASSERT_EQ(4u, outline.vertices.size());
    b2Vec2 centre(0, 0);
    // Averaging the four corners gives the centre: 640 / 64 = 10 and 320 / 64 = 5.
    for (const b2Vec2& v : outline.vertices) centre += 0.25f * v;
    EXPECT_NEAR(10.0f, centre.x, 1e-4);
    EXPECT_NEAR(5.0f, centre.y, 1e-4);
}

TEST(DebugDraw, CirclesJointsAndTransformsHaveTheirOwnFigures) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> ball =
        makeBody(world, b2_dynamicBody, Vector2(0, 0), Circle(Vector2(0, 0), 64), 1.0f);
    std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(256, 0), 32, 32);
    DistanceJointDef def;
    def.setBodyA(ball).setBodyB(box);
    std::shared_ptr<DistanceJoint> joint = world.createDistanceJoint(def);

    RecordingDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_centerOfMassBit);
    world.getB2World()->SetDebugDraw(&draw);
    world.getB2World()->DebugDraw();
    world.getB2World()->SetDebugDraw(nullptr);

    // The ball: a fan and a loop of 16 points of radius 1, and its axis line.
    const RecordingDraw::Drawn* fan = nullptr;
    for (const auto& d : draw.drawn) {
        // The ball's fan is found by its 16 vertices. A radius of 64 world units becomes 1 physics
        // unit, and the ball sits at the origin, so every vertex lies 1 from the origin.
        if (d.primitive == RecordingDraw::TriangleFan && d.vertices.size() == 16) fan = &d;
    }
    ASSERT_TRUE(fan);
    for (const b2Vec2& v : fan->vertices) EXPECT_NEAR(1.0f, v.Length(), 1e-5);
    EXPECT_EQ(2, draw.count(RecordingDraw::LineLoop));  // the ball's and the box's outlines
    // Lines: the ball's axis, the joint, and two axes per centre of mass.
    EXPECT_GE(draw.count(RecordingDraw::Lines), 1 + 1 + 4);
    bool redAxis = false;
    for (const auto& d : draw.drawn) {
        // Pure red with no green picks out the x axis of each centre-of-mass mark, and each of
        // those axes is 0.4 physics units long.
        if (d.primitive == RecordingDraw::Lines && d.color[0] == 1.0f && d.color[1] == 0.0f) {
            redAxis = true;
            EXPECT_NEAR(0.4f, (d.vertices[1] - d.vertices[0]).Length(), 1e-5);
        }
    }
    EXPECT_TRUE(redAxis);
}

}  // namespace
