/*
 * Checks the vector, angle and transform properties: their written and shown text, reading back,
 * and what happens on a failed read. They compare and assign only with another property of their
 * own type, and clones keep both name and value. The helpers write and read through string streams
 * with an empty base path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/Transform2DProperty.h"
#include "foundation/property/Vector2Property.h"

using namespace Project::Property;
using Project::Math::Angle;
using Project::Math::PI;
using Project::Math::Vector2;

namespace {

std::string written(const Property& property) {
    std::ostringstream out;
    property.write(out, std::string());
    return out.str();
}

bool parse(Property& property, const std::string& text) {
    std::istringstream in(text);
    return static_cast<bool>(property.read(in, std::string()));
}

TEST(Vector2Property, WritesAndReadsTheParenthesisForm) {
    Vector2Property at("at:", Vector2(1.5, -2));
    // The written form and the value text are the same parenthesised pair.
    EXPECT_EQ("(1.5,-2)", written(at));
    EXPECT_EQ("(1.5,-2)", at.getValueText());
    EXPECT_EQ(vector2Type, at.getTypeId());
    EXPECT_EQ("", at.getTypeData());

    // Square brackets and a semicolon are also accepted when reading.
    ASSERT_TRUE(parse(at, "[3;4]"));
    EXPECT_EQ(Vector2(3, 4), at.getValue());
    // A broken component makes the read fail and keeps the old value.
    EXPECT_FALSE(parse(at, "(7,x)"));
    EXPECT_EQ(Vector2(3, 4), at.getValue());

    // Fractions such as 0.1 and 1/3 must survive the written text exactly.
    Vector2Property exact("at:", Vector2(0.1, 1.0 / 3.0));
    Vector2Property back("at:", Vector2());
    ASSERT_TRUE(parse(back, written(exact)));
    EXPECT_TRUE(back.equals(exact));
}

TEST(AngleProperty, WritesDegreesAndReadsEveryUnit) {
    AngleProperty rot("rot:", Angle::fromDegrees(-90));
    // A negative angle is written after turning it into the range of a full turn, so -90 degrees
    // gives d270.
    EXPECT_EQ("d270", written(rot));
    EXPECT_EQ("d270", rot.getValueText());
    EXPECT_EQ(angleType, rot.getTypeId());

    // The letter in front picks the unit: r for radians, v for a direction vector, d for degrees;
    // v(0,1) gives a quarter turn.
    ASSERT_TRUE(parse(rot, "r3.141592653589793"));
    EXPECT_EQ(Angle(PI), rot.getValue());
    ASSERT_TRUE(parse(rot, "v(0,1)"));
    EXPECT_EQ(Angle(PI / 2), rot.getValue());
    ASSERT_TRUE(parse(rot, "d-90"));
    EXPECT_EQ(Angle::fromDegrees(270), rot.getValue());
    ASSERT_TRUE(parse(rot, "x5"));  // an unknown unit letter changes nothing
    EXPECT_EQ(Angle::fromDegrees(270), rot.getValue());
    // A known unit with an unreadable number fails and keeps the old value.
    EXPECT_FALSE(parse(rot, "dz"));
    EXPECT_EQ(Angle::fromDegrees(270), rot.getValue());
}

TEST(Transform2DProperty, WritesTheTableAndKeepsItsValueOnABrokenOne) {
    Project::Math::Transform2D placement;
    placement.setTranslation(Vector2(10, 20));
    Transform2DProperty at("placement:", placement);
    EXPECT_EQ(transform2DType, at.getTypeId());
    const std::string text = written(at);
    // The value text is the same table that write produces.
    EXPECT_EQ(text, at.getValueText());

    Transform2DProperty other("placement:", Project::Math::Transform2D());
    ASSERT_TRUE(parse(other, text));
    EXPECT_TRUE(other.equals(at));

    // A cut-off table makes the read fail and leaves the value equal to the original.
    EXPECT_FALSE(parse(other, "< trans: (1,"));
    EXPECT_TRUE(other.equals(at));
    EXPECT_FALSE(other.equals(DoubleProperty("placement:", 1.0)));
}

// An angle and a double holding the same number neither compare equal nor assign in either
// direction, and both keep their values.
TEST(ValueProperties, CompareAndAssignOnlyWithTheirOwnType) {
    AngleProperty angle("a", Angle(1.0));
    DoubleProperty number("d", 1.0);
    EXPECT_FALSE(angle.equals(number));
    EXPECT_FALSE(number.equals(angle));
    EXPECT_FALSE(angle.assign(number));
    EXPECT_FALSE(number.assign(angle));
    EXPECT_EQ(Angle(1.0), angle.getValue());
    EXPECT_EQ(1.0, number.getValue());

    AngleProperty other("b", Angle(2.0));
    EXPECT_FALSE(angle.equals(other));
    // Assign between angles copies the value, after which the two compare equal.
    EXPECT_TRUE(angle.assign(other));
    EXPECT_TRUE(angle.equals(other));

    Vector2Property v("v", Vector2(1, 2));
    Vector2Property w("w", Vector2(1, 2));
    EXPECT_TRUE(v.equals(w));
    EXPECT_FALSE(v.equals(angle));
    EXPECT_FALSE(v.assign(angle));
    // Changing w first makes the later assign observable as a change in v.
    w.setValue(Vector2(5, 6));
    EXPECT_TRUE(v.assign(w));
    EXPECT_EQ(Vector2(5, 6), v.getValue());
}

TEST(ValueProperties, ClonesCarryNameAndValue) {
    AngleProperty angle("rot:", Angle::fromDegrees(45));
    // The clone is owned by the unique pointer, and its name and value must both match the source.
    std::unique_ptr<Property> angleCopy(angle.clone());
    EXPECT_EQ("rot:", angleCopy->getName());
    EXPECT_TRUE(angleCopy->equals(angle));

    Vector2Property vector("at:", Vector2(-1, 8));
    std::unique_ptr<Property> vectorCopy(vector.clone());
    EXPECT_EQ("at:", vectorCopy->getName());
    EXPECT_TRUE(vectorCopy->equals(vector));
}

}  // namespace
