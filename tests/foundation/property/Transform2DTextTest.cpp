/*
 * Writes and reads the bracketed text form of a 2D transform. Writing lists only the components
 * that differ from identity, with keys in a fixed order and the rotation in degrees after a "d".
 * Reading replaces the whole transform, so any component missing from the text becomes identity.
 * Values must read back exactly, and reading stops right after the closing bracket.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/Transform2DText.h"

using namespace Project::Property;
using Project::Math::Angle;
using Project::Math::Transform2D;
using Project::Math::Vector2;

namespace {

// Holds the text written for a transform so the cases can compare it and feed it back to the
// reader.
std::string written(const Transform2D& transform) {
    std::ostringstream out;
    writeTransform2D(out, transform);
    return out.str();
}

TEST(Transform2DText, WritesOnlyTheComponentsThatAreNotIdentities) {
    EXPECT_EQ("< >", written(Transform2D()));

    Transform2D moved;
    moved.setTranslation(Vector2(10, 20));
    moved.setRotation(Angle::fromDegrees(45));
    // Keys come out sorted, so rot is written before trans whatever order they were set in.
    EXPECT_EQ("< rot: d45 trans: (10,20) >", written(moved));

    Transform2D all(Vector2(1, 2), Vector2(3, 4), Vector2(-1, 1), Angle::fromDegrees(90));
    EXPECT_EQ("< globalScale: (-1,1) rot: d90 scale: (3,4) trans: (1,2) >", written(all));
}

TEST(Transform2DText, MissingComponentsReadAsIdentities) {
    Transform2D transform;
    transform.setTranslation(Vector2(5, 5));
    // Translation and rotation are set beforehand so the read must reset them even though the text
    // names only scale.
    transform.setRotation(Angle(1.0));
    std::istringstream in("< scale: (2,2) >");
    ASSERT_TRUE(readTransform2D(in, transform));
    EXPECT_EQ(Vector2(2, 2), transform.getScale());
    EXPECT_TRUE(transform.hasIdentityTranslation());
    EXPECT_TRUE(transform.hasIdentityRotation());
    EXPECT_TRUE(transform.hasIdentityGlobalScale());

    std::istringstream identity("< >");
    ASSERT_TRUE(readTransform2D(identity, transform));
    EXPECT_TRUE(transform.isIdentity());
}

TEST(Transform2DText, EveryTransformReadsBackEqual) {
    // The cases cover awkward fractions such as 0.1 and -1/3, a negative scale and rotations in
    // both radians and degrees.
    const Transform2D cases[] = {
        Transform2D(),
        Transform2D(Vector2(0.1, -1.0 / 3.0), Vector2(1, 1), Vector2(1, 1), Angle()),
        Transform2D(Vector2(), Vector2(-1, 0.5), Vector2(2, 2), Angle(0.3)),
        Transform2D(Vector2(7, 8), Vector2(1, 1), Vector2(1, 1), Angle::fromDegrees(270)),
    };
    for (const Transform2D& original : cases) {
        // Starting from a transform with every component set makes any component the reader leaves
        // alone show up as a mismatch.
        Transform2D back(Vector2(9, 9), Vector2(9, 9), Vector2(9, 9), Angle(2.0));
        std::istringstream in(written(original) + " after");
        ASSERT_TRUE(readTransform2D(in, back)) << written(original);
        EXPECT_EQ(original, back) << written(original);
        // The word after the table must still be unread, proving the reader stopped at the closing
        // bracket.
        std::string rest;
        in >> rest;
        EXPECT_EQ("after", rest);
    }
}

TEST(Transform2DText, EntriesComeInAnyOrderAndUnknownOnesArePassedOver) {
    Transform2D transform;
    // The brackets need no spaces around them, and the unknown key old is skipped together with
    // its value.
    std::istringstream in("<rot: r0 old: 3 trans: (1,1)>");
    ASSERT_TRUE(readTransform2D(in, transform));
    EXPECT_EQ(Vector2(1, 1), transform.getTranslation());
    EXPECT_TRUE(transform.hasIdentityRotation());
}

}  // namespace
