/*
 * Checks the text form of NodeProperties, written by writeNodeProperties and read by
 * readNodeProperties, and the blends made by interpolateNodeProperties. textOf and readText wrap
 * these stream calls, and readText starts from a given properties object so a test can show which
 * fields reading overwrites. The text is a "< key: value ... >" block listing only the fields that
 * differ from the defaults. The interpolation tests cover the switch of slot, linear blends of
 * placement and depth, the fading of a switched-off node, the direction of rotation with an
 * avoided angle, and the transform link.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/NodeProperties.h"

using namespace Project;
using Animation::NodeProperties;

namespace {

std::string textOf(const NodeProperties& properties) {
    std::ostringstream out;
    Animation::writeNodeProperties(out, properties);
    return out.str();
}

NodeProperties readText(const std::string& text, NodeProperties properties = NodeProperties()) {
    std::istringstream in(text);
    Animation::readNodeProperties(in, properties);
    return properties;
}

OpenGL::ColorPack packOf(float r, float g, float b, float a) { return OpenGL::ColorPack(OpenGL::Color(r, g, b, a)); }

Math::Transform2D rotatedBy(double degrees) {
    Math::Transform2D transform;
    transform.setRotation(Math::Angle::fromDegrees(degrees));
    return transform;
}

// Default properties write an empty block. A disabled node's colour is left out of the text even
// though it was set, and so is the child colour once children are disabled; reading the text back
// leaves enabled at its default of true.
TEST(NodePropertiesText, WritesOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ(textOf(NodeProperties()), "< >");

    NodeProperties hidden;
    hidden.depth = 2.5;
    hidden.enabled = false;
    hidden.setColor(packOf(1, 0, 0, 1));  // the tint of a hidden node is not kept
    EXPECT_EQ(textOf(hidden), "< depth: 2.5 enabled: 0 >");

    NodeProperties childless;
    childless.chEnabled = false;
    childless.setChildColor(packOf(0, 1, 0, 1));
    EXPECT_EQ(textOf(childless), "< chEnabled: 0 >");
    const NodeProperties read = readText(textOf(childless));
    EXPECT_FALSE(read.chEnabled);
    EXPECT_TRUE(read.enabled);
}

// Writing what was read must give the very same text, so no field is lost or reformatted on the
// way through.
TEST(NodePropertiesText, RoundTripsEveryField) {
    NodeProperties original;
    original.slot = "arm left";
    original.transform = Math::Transform2D(Math::Vector2(10, -4), Math::Vector2(2, 1), Math::Vector2(-1, 1),
                                           Math::Angle::fromDegrees(30));
    original.linkTransform = false;
    original.rendTrans.setTranslation(Math::Vector2(3, 3));
    original.setColor(packOf(1, 0, 0, 0.5f));
    original.setChildColor(packOf(0, 0, 1, 1));
    original.depth = -7.25;

    const std::string text = textOf(original);
    const NodeProperties read = readText(text);
    EXPECT_EQ(read.slot, original.slot);
    EXPECT_EQ(read.transform, original.transform);
    EXPECT_FALSE(read.linkTransform);
    EXPECT_EQ(read.rendTrans, original.rendTrans);
    EXPECT_EQ(read.getColor(), original.getColor());
    EXPECT_FALSE(read.isColorWhite());
    EXPECT_EQ(read.getChildColor(), original.getChildColor());
    EXPECT_EQ(read.depth, original.depth);
    EXPECT_EQ(textOf(read), text);
}

// Reading does not merge into the given properties: the colour goes back to white, the slot to
// empty and the depth to 0, because none of them is in the text.
TEST(NodePropertiesText, AbsentKeysResetTheirFields) {
    NodeProperties before;
    before.setColor(packOf(0, 1, 0, 1));
    before.slot = "old";
    before.depth = 4;
    before.rendTrans.setTranslation(Math::Vector2(1, 2));

    const NodeProperties read = readText("< transform: < trans: (1,2) > >", before);
    EXPECT_TRUE(read.isColorWhite());
    EXPECT_EQ(read.getColor(), OpenGL::ColorPack());
    EXPECT_EQ(read.slot, "");
    EXPECT_EQ(read.depth, 0.0);
    EXPECT_EQ(read.transform.getTranslation(), Math::Vector2(1, 2));
    // rendTrans is only taken when the text unlinks the node.
    EXPECT_EQ(read.rendTrans.getTranslation(), Math::Vector2(1, 2));
}

// A value that does not parse as a number sets the stream's fail state.
TEST(NodePropertiesText, MalformedValueFailsTheStream) {
    std::istringstream in("< depth: x >");
    NodeProperties properties;
    Animation::readNodeProperties(in, properties);
    EXPECT_TRUE(in.fail());
}

// The slot is not blended: below 0.5 it stays that of the first side, and from 0.5 on it is that
// of the second.
TEST(NodePropertiesInterpolation, SlotSwitchesAtOneHalf) {
    NodeProperties a;
    a.slot = "a";
    NodeProperties b;
    b.slot = "b";
    NodeProperties out;
    Animation::interpolateNodeProperties(a, b, 0.49, out);
    EXPECT_EQ(out.slot, "a");
    Animation::interpolateNodeProperties(a, b, 0.5, out);
    EXPECT_EQ(out.slot, "b");
}

// At 0.25 the translation is (0,10) + 0.25 * (20,20) = (5,15), and the depth is 1 + 0.25 * 4 = 2.
TEST(NodePropertiesInterpolation, BlendsPlacementAndDepth) {
    NodeProperties a;
    a.transform.setTranslation(Math::Vector2(0, 10));
    a.depth = 1;
    NodeProperties b;
    b.transform.setTranslation(Math::Vector2(20, 30));
    b.depth = 5;
    NodeProperties out;
    Animation::interpolateNodeProperties(a, b, 0.25, out);
    EXPECT_EQ(out.transform.getTranslation(), Math::Vector2(5, 15));
    EXPECT_DOUBLE_EQ(out.depth, 2.0);

    // The ends copy exactly, whatever out held.
    out.slot = "stale";
    // At x = 0 the empty slot of a overwrites the stale value, so the ends hold exactly one side.
    Animation::interpolateNodeProperties(a, b, 0.0, out);
    EXPECT_EQ(out.slot, "");
    EXPECT_EQ(out.transform, a.transform);
    Animation::interpolateNodeProperties(a, b, 1.0, out);
    EXPECT_EQ(out.transform, b.transform);
}

// The output stays enabled while it fades. The main alpha is the plain blend, 0.8 * 0.75 + 0.4 *
// 0.25 = 0.7, times 1 - x = 0.75, giving 0.525; the glow factor alpha is 0.75 itself.
TEST(NodePropertiesInterpolation, NodeSwitchedOffFadesOut) {
    NodeProperties a;
    a.setColor(packOf(1, 1, 1, 0.8f));
    NodeProperties b;
    b.setColor(packOf(1, 1, 1, 0.4f));
    b.enabled = false;
    b.chEnabled = false;

    NodeProperties out;
    Animation::interpolateNodeProperties(a, b, 0.25, out);
    EXPECT_TRUE(out.enabled);
    EXPECT_TRUE(out.chEnabled);
    const float blended = 0.8f * 0.75f + 0.4f * 0.25f;
    EXPECT_NEAR(out.getColor().getMainColor().getAlpha(), blended * 0.75f, 1e-6);
    EXPECT_NEAR(out.getColor().getGlowFactor().getAlpha(), 0.75f, 1e-6);
    EXPECT_FALSE(out.isColorWhite());
    // Both child tints white: the child colour fades from white.
    EXPECT_NEAR(out.getChildColor().getMainColor().getAlpha(), 0.75f, 1e-6);

    // Switched on: fades in by x.
    Animation::interpolateNodeProperties(b, a, 0.25, out);
    // With the sides swapped, the node is switched on and its child alpha is x = 0.25.
    EXPECT_NEAR(out.getChildColor().getMainColor().getAlpha(), 0.25f, 1e-6);
}

// The short way from 350 to 10 degrees runs through 0, so the midpoint is 0.
TEST(NodePropertiesInterpolation, RotationAvoidsTheGivenAngle) {
    NodeProperties a;
    a.transform = rotatedBy(350);
    NodeProperties b;
    b.transform = rotatedBy(10);
    NodeProperties out;

    Animation::interpolateNodeProperties(a, b, 0.5, out);
    EXPECT_NEAR(out.transform.getRotation().radians(), 0.0, 1e-9);

    Animation::interpolateNodeProperties(a, b, 0.5, out, Animation::RotationAvoid(Math::Angle(), true));
    // Avoiding 0 forces the long way of 340 degrees: the midpoint is 180, and at 0.25 it is 350 -
    // 85 = 265.
    EXPECT_NEAR(out.transform.getRotation().toDegrees(), 180.0, 1e-9);
    Animation::interpolateNodeProperties(a, b, 0.25, out, Animation::RotationAvoid(Math::Angle(), true));
    EXPECT_NEAR(out.transform.getRotation().toDegrees(), 265.0, 1e-9);
    // Turning the other way round, from 10 to 350, also goes the long way.
    Animation::interpolateNodeProperties(b, a, 0.25, out, Animation::RotationAvoid(Math::Angle(), true));
    // From 10 the long way goes up through 180: 10 + 0.25 * 340 = 95.
    EXPECT_NEAR(out.transform.getRotation().toDegrees(), 95.0, 1e-9);

    // An avoided angle off the short way changes nothing.
    Animation::interpolateNodeProperties(a, b, 0.5, out,
                                         Animation::RotationAvoid(Math::Angle::fromDegrees(90), true));
    // 90 degrees is not on the 20-degree short arc, so the short way is kept.
    EXPECT_NEAR(out.transform.getRotation().radians(), 0.0, 1e-9);
}

// When both sides are unlinked, their render transforms blend: 0 and 10 give 5.
TEST(NodePropertiesInterpolation, LinkFollowsTheLatestPair) {
    NodeProperties unlinkedA;
    unlinkedA.linkTransform = false;
    unlinkedA.rendTrans.setTranslation(Math::Vector2(0, 0));
    NodeProperties unlinkedB;
    unlinkedB.linkTransform = false;
    unlinkedB.rendTrans.setTranslation(Math::Vector2(10, 0));
    NodeProperties linked;
    linked.transform.setTranslation(Math::Vector2(4, 0));

    NodeProperties out;
    Animation::interpolateNodeProperties(unlinkedA, unlinkedB, 0.5, out);
    EXPECT_FALSE(out.linkTransform);
    EXPECT_EQ(out.rendTrans.getTranslation(), Math::Vector2(5, 0));

    // One unlinked side: the render transforms of both sides blend.
    Animation::interpolateNodeProperties(linked, unlinkedB, 0.5, out);
    EXPECT_FALSE(out.linkTransform);
    EXPECT_EQ(out.rendTrans.getTranslation(), Math::Vector2(7, 0));

    Animation::interpolateNodeProperties(linked, linked, 0.5, out);
    EXPECT_TRUE(out.linkTransform);
    EXPECT_EQ(out.getRenderTransform(), linked.transform);
}

// The output is the first input itself, and the results still match a blend of the untouched
// values: depth (0 + 10) / 2 = 5, and red and blue are each 0.5.
TEST(NodePropertiesInterpolation, OutMayBeAnInput) {
    NodeProperties a;
    a.depth = 0;
    a.setColor(packOf(1, 0, 0, 1));
    NodeProperties b;
    b.depth = 10;
    b.setColor(packOf(0, 0, 1, 1));
    Animation::interpolateNodeProperties(a, b, 0.5, a);
    EXPECT_DOUBLE_EQ(a.depth, 5.0);
    EXPECT_NEAR(a.getColor().getMainColor().getRed(), 0.5f, 1e-6);
    EXPECT_NEAR(a.getColor().getMainColor().getBlue(), 0.5f, 1e-6);
}

}  // namespace
