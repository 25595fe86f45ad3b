/*
 * Tests a 2D transform built from translation, per-axis scale, global scale and rotation. It
 * covers the derived identity flags, point and vector mapping with their inverses, composition,
 * equality and interpolation. It also tests a chain of transforms composed into one. The make
 * helper takes the angle in degrees, and expectNear compares vectors component by component within
 * EPS. The chain tests fill list entries with setCount and setItem, push further transforms and
 * read the result through getComposed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math/Transform2D.h"
#include "foundation/math/TransformChain.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

const double EPS = 1e-12;

Angle deg(double degrees)
{
    return Angle::fromDegrees(degrees);
}

Transform2D make(Vector2 translation, Vector2 scale, Vector2 globalScale, double degrees)
{
    return Transform2D(translation, scale, globalScale, deg(degrees));
}

void expectNear(const Vector2& actual, const Vector2& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), EPS);
    EXPECT_NEAR(actual.y(), expected.y(), EPS);
}

// Each flag must follow the current values. The scale returns to exactly (1, 1) after 2 × 0.5, the
// two turns sum to 360 degrees and count as no rotation, and 3 × (1 / 3) rounds to exactly 1.
TEST(Transform2D, FlagsFollowTheValues)
{
    Transform2D t;
    EXPECT_TRUE(t.isIdentity());
    t.setScale(Vector2(2.0, 1.0));
    EXPECT_FALSE(t.hasIdentityScale());
    EXPECT_FALSE(t.isLinearIdentity());
    t.multiplyScale(Vector2(0.5, 1.0));
    EXPECT_TRUE(t.hasIdentityScale());
    t.rotate(deg(90));
    EXPECT_FALSE(t.hasIdentityRotation());
    t.rotate(deg(270));
    EXPECT_TRUE(t.hasIdentityRotation());
    t.translate(Vector2(1.0, 0.0));
    EXPECT_FALSE(t.isIdentity());
    EXPECT_TRUE(t.isLinearIdentity());
    t.translate(Vector2(-1.0, 0.0));
    t.setUniformGlobalScale(3.0);
    t.multiplyGlobalScale(1.0 / 3.0);
    EXPECT_TRUE(t.isIdentity());
    t.setIdentity();
    EXPECT_TRUE(t.isIdentity());
}

TEST(Transform2D, AFullTurnLeavesNoRotation)
{
    Transform2D t;
    t.rotate(AngleDelta(TWO_PI));
    EXPECT_TRUE(t.getRotation().isZero());
    EXPECT_TRUE(t.hasIdentityRotation());
}

struct ApplyCase {
    const char* name;
    Transform2D transform;
    Vector2 point;
    Vector2 expected;
};

TEST(Transform2D, AppliesScaleRotationGlobalScaleTranslationInOrder)
{
    // Trace of "everything": (1, 1) scaled by (2, 1) is (2, 1), turned 90 degrees is (-1, 2),
    // global scale (1, 3) gives (-1, 6) and translation (1, 1) gives (0, 7).
    const ApplyCase cases[] = {
        {"scale before the turn", make({0, 0}, {2, 1}, {1, 1}, 90), {1, 0}, {0, 2}},
        {"global scale after the turn", make({0, 0}, {1, 1}, {2, 1}, 90), {1, 0}, {0, 1}},
        {"mirror before the turn", make({0, 0}, {-1, 1}, {1, 1}, 90), {1, 0}, {0, -1}},
        {"mirror after the turn", make({0, 0}, {1, 1}, {-1, 1}, 90), {1, 0}, {0, 1}},
        {"translation last", make({10, 20}, {3, 3}, {1, 1}, 0), {1, 2}, {13, 26}},
        {"everything", make({1, 1}, {2, 1}, {1, 3}, 90), {1, 1}, {0, 7}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 mapped = c.transform.applyToPoint(c.point);
        expectNear(mapped, c.expected);
        // A vector maps like a point but without the translation, and both inverse forms must
        // return the original input.
        expectNear(c.transform.applyToVector(c.point),
                   c.expected - c.transform.getTranslation());
        expectNear(c.transform.inverseApplyToPoint(mapped), c.point);
        expectNear(c.transform.inverseApplyToVector(c.transform.applyToVector(c.point)), c.point);
    }
}

TEST(Transform2D, ZeroScaleInverseIsNotGuarded)
{
    Transform2D t = make({0, 0}, {0, 1}, {1, 1}, 0);
    // The inverse divides by the zero x scale, so x is expected to come out non-finite.
    EXPECT_FALSE(std::isfinite(t.inverseApplyToVector(Vector2(1, 1)).x()));
}

TEST(Transform2D, ScaledAngleFollowsTheGlobalScale)
{
    // A global scale of (-1, 1) mirrors the direction of 30 degrees across the y axis, giving 150
    // degrees, while 90 degrees lies on that axis and stays.
    Transform2D t = make({0, 0}, {1, 1}, {-1, 1}, 30);
    EXPECT_NEAR(t.getScaledRotation().toDegrees(), 150.0, 1e-9);
    EXPECT_NEAR(t.scaleAngle(deg(90)).toDegrees(), 90.0, 1e-9);
    EXPECT_NEAR(make({0, 0}, {1, 1}, {1, 2}, 0).scaleAngle(deg(45)).radians(), std::atan2(2, 1),
                EPS);
}

TEST(Transform2D, ComposeAppliesThisThenOther)
{
    Transform2D a = make({1, 0}, {2, 2}, {1, 1}, 90);
    Transform2D b = make({0, 5}, {1, 1}, {1, 1}, 90);
    Transform2D ab = a.compose(b);
    // Uniform scales: the composition equals applying one after the other.
    const Vector2 points[] = {{0, 0}, {1, 0}, {-2, 3}};
    for (const Vector2& p : points)
        expectNear(ab.applyToPoint(p), b.applyToPoint(a.applyToPoint(p)));
    // Both turns are 90 degrees, so the composed rotation is 180, and the uniform scales multiply
    // to 2 × 1.
    EXPECT_NEAR(ab.getRotation().toDegrees(), 180.0, 1e-9);
    EXPECT_EQ(ab.getScale(), Vector2(2, 2));

    Transform2D inPlace = a;
    inPlace.composeInPlace(b);
    EXPECT_EQ(inPlace, ab);
    // Identities on either side hand back the other transform unchanged.
    EXPECT_EQ(Transform2D().compose(b), b);
    EXPECT_EQ(a.compose(Transform2D()), a);
}

TEST(Transform2D, NonUniformScalesCombineComponentwise)
{
    // Not a matrix product: the scales multiply and the turns add.
    Transform2D a = make({0, 0}, {2, 1}, {1, 1}, 90);
    Transform2D b = make({0, 0}, {1, 3}, {1, 1}, 90);
    // The composition has scale (2, 3) and a 180 degree turn, so it maps (1, 0) to (-2, 0);
    // applying a and then b would give (-6, 0).
    Transform2D ab = a.compose(b);
    EXPECT_EQ(ab.getScale(), Vector2(2, 3));
    expectNear(ab.applyToPoint(Vector2(1, 0)), Vector2(-2, 0));
}

TEST(Transform2D, Equality)
{
    Transform2D a = make({1, 2}, {1, 1}, {1, 1}, 45);
    EXPECT_EQ(a, make({1, 2}, {1, 1}, {1, 1}, 45));
    EXPECT_NE(a, make({1, 2}, {1, 1}, {1, 1}, 46));
    EXPECT_NE(a, make({1, 2}, {1, 1}, {2, 2}, 45));
    // A translation y of -0.0 compares equal to 0.0, so this matches the default transform.
    EXPECT_EQ(Transform2D(), make({0, -0.0}, {1, 1}, {1, 1}, 0));
}

struct InterpolateCase {
    const char* name;
    Transform2D a, b;
    double t;
    Transform2D expected;
};

TEST(Transform2D, Interpolation)
{
    const Transform2D moved = make({10, 0}, {1, 1}, {1, 1}, 0);
    // The "not clamped" case extrapolates: at t = 2 the translation x is 10 + 2 × (0 - 10) = -10.
    const InterpolateCase cases[] = {
        {"t = 0 gives a", moved, Transform2D(), 0.0, moved},
        {"t = 1 gives b", moved, Transform2D(), 1.0, Transform2D()},
        {"halfway", moved, make({0, 10}, {3, 3}, {1, 1}, 0), 0.5, make({5, 5}, {2, 2}, {1, 1}, 0)},
        {"not clamped", moved, Transform2D(), 2.0, make({-10, 0}, {1, 1}, {1, 1}, 0)},
        {"shorter arc", make({0, 0}, {1, 1}, {1, 1}, 350), make({0, 0}, {1, 1}, {1, 1}, 10), 0.5,
         Transform2D()},
    };
    for (const InterpolateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every part is set to seven, so each component must be written by interpolateTransform
        // for the checks to pass.
        Transform2D out = make({7, 7}, {7, 7}, {7, 7}, 7);
        interpolateTransform(c.a, c.b, c.t, out);
        expectNear(out.getTranslation(), c.expected.getTranslation());
        expectNear(out.getScale(), c.expected.getScale());
        expectNear(out.getGlobalScale(), c.expected.getGlobalScale());
        // Rotations are compared by their distance, so 0 and 360 degrees count as equal. The
        // shorter-arc case must reach 0 degrees, not 180, halfway from 350 to 10.
        EXPECT_NEAR(out.getRotation().distanceTo(c.expected.getRotation()).radians(), 0.0, 1e-9);
    }
    // Components that are identities on both sides stay exact identities.
    Transform2D out;
    interpolateTransform(moved, make({0, 10}, {1, 1}, {1, 1}, 0), 0.3, out);
    EXPECT_TRUE(out.isLinearIdentity());
    // The output may be one of the inputs.
    Transform2D a = moved;
    interpolateTransform(a, Transform2D(), 0.5, a);
    EXPECT_EQ(a.getTranslation(), Vector2(5, 0));
}

TEST(TransformChain, PushedTransformsApplyFirst)
{
    TransformChain chain;
    EXPECT_TRUE(chain.getComposed().isIdentity());
    chain.setCount(1);
    chain.setItem(0, make({0, 0}, {1, 1}, {1, 1}, 90));
    chain.push(make({1, 0}, {1, 1}, {1, 1}, 0));
    // The pushed translation applies before entry 0's turn: (0, 0) moves to (1, 0) and then turns
    // to (0, 1).
    expectNear(chain.getComposed().applyToPoint(Vector2(0, 0)), Vector2(0, 1));
    EXPECT_EQ(chain.top().getTranslation(), Vector2(1, 0));
    // Rebuilding from scratch keeps the order.
    chain.recompute();
    expectNear(chain.getComposed().applyToPoint(Vector2(0, 0)), Vector2(0, 1));
}

TEST(TransformChain, ListEntriesComposeFromLastToFirst)
{
    // Entry 1 is an object's placement, entry 0 applies after it.
    TransformChain chain;
    chain.setCount(2);
    EXPECT_TRUE(chain.getItem(1).isIdentity());
    chain.setItem(1, make({5, 0}, {1, 1}, {1, 1}, 0));
    chain.setItem(0, make({0, 0}, {2, 2}, {1, 1}, 90));
    // (0, 0) is placed at (5, 0), then entry 0 scales it to (10, 0) and turns it to (0, 10).
    expectNear(chain.getComposed().applyToPoint(Vector2(0, 0)), Vector2(0, 10));
    chain.push(make({0, 1}, {1, 1}, {1, 1}, 0));
    chain.push(make({0, 0}, {1, 1}, {1, 1}, 90));
    // (1,0) -> turned (0,1) -> moved (0,2) -> placed (5,2) -> entry 0 (-4,10).
    expectNear(chain.getComposed().applyToPoint(Vector2(1, 0)), Vector2(-4, 10));
    chain.recompute();
    expectNear(chain.getComposed().applyToPoint(Vector2(1, 0)), Vector2(-4, 10));
    // Shrinking drops entries beyond the count and recomputes.
    chain.setCount(1);
    EXPECT_EQ(chain.getCount(), 1u);
    // Only entry 1 is dropped and the pushed transforms stay, so (1, 0) goes to (0, 2), is scaled
    // to (0, 4) and turned to (-4, 0).
    expectNear(chain.getComposed().applyToPoint(Vector2(1, 0)), Vector2(-4, 0));
}

}  // namespace
