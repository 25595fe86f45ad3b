// The player's animation vocabulary without a world: the info a data text
// gives, the bands that choose the aiming pose, and the split of a skeleton
// into the two body portions.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/animation/Skeleton.h"
#include "player/AimPoseSet.h"
#include "player/PlayerAnimInfo.h"
#include "player/PlayerBodyPortion.h"

namespace {

using namespace Project;
using TWPlayer::AimPoseChoice;
using TWPlayer::AimPoseSet;
using TWPlayer::chooseAimPose;
using TWPlayer::PlayerAnimInfo;

// An empty text must yield the defaults: zapperPivot upperArmL, weaponPivot forearmR, animSpeed
// and headTrackScale 1.0, and headTrack, foregrip and facingSide all false. Later texts are
// checked against these values.
TEST(PlayerAnimInfoTest, TheDataTextReplacesOnlyTheKeysItGives) {
    PlayerAnimInfo info;
    info.parse("");
    EXPECT_EQ("upperArmL", info.zapperPivot);
    EXPECT_EQ("forearmR", info.weaponPivot);
    EXPECT_EQ(1.0, info.animSpeed);
    EXPECT_EQ(1.0, info.headTrackScale);
    EXPECT_FALSE(info.headTrack || info.foregrip || info.facingSide);

    // Only headTrack is given, so foregrip and zapperPivot must keep their defaults.
    info.parse("< headTrack: 1 >");
    EXPECT_TRUE(info.headTrack);
    EXPECT_FALSE(info.foregrip);
    EXPECT_EQ("upperArmL", info.zapperPivot);

    // Values are either bare numbers or, for node names, braced words. A later key is read even
    // after several others.
    info.parse("< animSpeed: 1.5 weaponPivot: {wristR} facingSide: 1 headTrackScale: 0.5 >");
    EXPECT_FALSE(info.headTrack);  // a new text starts from the defaults
    EXPECT_EQ(1.5, info.animSpeed);
    EXPECT_EQ("wristR", info.weaponPivot);
    EXPECT_TRUE(info.facingSide);
    EXPECT_EQ(0.5, info.headTrackScale);

    // A text that stops parsing keeps what came before the fault.
    info.parse("< foregrip: 1 animSpeed: fast headTrack: 1 >");
    // foregrip comes before the bad animSpeed value, so it is taken. animSpeed is back at 1.0, not
    // the 1.5 from the previous text, because the parse restarted from the defaults and the bad
    // value was not stored.
    EXPECT_TRUE(info.foregrip);
    EXPECT_EQ(1.0, info.animSpeed);
}

// An aim in the direction t (degrees, in the left-facing half-plane) at a
// distance, facing right or left.
Math::Vector2 aimAt(double degrees, double distance, bool right) {
    // The angle is measured from +x. For example, 180 degrees at distance 200 gives (-200, 0)
    // facing left. Facing right mirrors only x, giving (200, 0), so a choice made from the aim
    // must not depend on the side.
    const double r = degrees * M_PI / 180.0;
    Math::Vector2 aim(std::cos(r) * distance, std::sin(r) * distance);
    return right ? Math::Vector2(-aim.x(), aim.y()) : aim;
}

TEST(AimPoseSetTest, TheAimDirectionChoosesOrBlendsThePoses) {
    AimPoseSet zapper = AimPoseSet::zapper(false, false);
    // A minimum distance of 24 puts the 20-unit case below it, where the expected choice is the
    // plain forward pose 10.
    zapper.minAimDistance = 24.0;
    AimPoseSet weapon = AimPoseSet::weapon(false);
    weapon.minAimDistance = 24.0;
    struct Case {
        const char* what;
        const AimPoseSet* set;
        double degrees;
        double distance;
        // expected holds the first pose row, the second row or noPose, and the factor that weights
        // the second against the first.
        AimPoseChoice expected;
    };
    // noPose in the second slot marks a single pose. Those cases expect a factor of 0.
    const int none = AimPoseSet::noPose;
    const Case cases[] = {
        {"zapper closer than the minimum", &zapper, 270, 20, {10, none, 0}},
        {"zapper straight down", &zapper, 270, 200, {11, none, 0}},
        {"zapper 20 degrees below ahead", &zapper, 200, 200, {10, 11, 1.0 / 3.0}},
        {"zapper ahead", &zapper, 180, 200, {10, none, 0}},
        {"zapper at the top of the forward band", &zapper, 145, 200, {10, none, 0}},
        {"zapper between forward and up", &zapper, 130, 200, {10, 12, 15.0 / 25.0}},
        {"zapper up", &zapper, 120, 200, {12, none, 0}},
        {"zapper straight up", &zapper, 90, 200, {12, none, 0}},
        {"weapon 15 degrees from vertical", &weapon, 105, 200, {24, 25, 0.75}},
        {"weapon straight up", &weapon, 95, 200, {25, none, 0}},
        // Either side of the up limit the blends meet in the up pose.
        {"weapon just below the up limit", &weapon, 120.001, 200, {22, 24, 1.0 - 0.001 / 40}},
        {"weapon just above the up limit", &weapon, 119.999, 200, {24, 25, 0.001 / 20}},
        {"weapon ahead", &weapon, 170, 200, {22, none, 0}},
        {"weapon between forward and down", &weapon, 200, 200, {22, 23, 15.0 / 35.0}},
        {"weapon down", &weapon, 230, 200, {23, none, 0}},
    };
    for (const Case& c : cases) {
        // Every case runs facing both ways with the mirrored aim, so each band must give the same
        // rows and factor on either side.
        for (bool right : {false, true}) {
            const AimPoseChoice choice = chooseAimPose(aimAt(c.degrees, c.distance, right), *c.set);
            EXPECT_EQ(c.expected.first, choice.first) << c.what << (right ? " facing right" : "");
            EXPECT_EQ(c.expected.second, choice.second) << c.what;
            // Near the weapon's up limit the two factors cross continuously. At 120.001 degrees
            // the factor is 1 - 0.001/40 ≈ 0.999975 toward 24. At 119.999 degrees it is 0.00005
            // toward 25. Both land almost exactly on pose 24.
            EXPECT_NEAR(c.expected.factor, choice.factor, 1e-6) << c.what;
        }
    }
    // The other sets name their own table rows.
    EXPECT_EQ(19, AimPoseSet::zapper(true, true).forwardPose);
    EXPECT_EQ(29, AimPoseSet::weapon(true).straightUpPose);
}

TEST(PlayerBodyPortionTest, IgnoredNodesLeaveOutOnlyThemselves) {
    Animation::Skeleton skeleton("test");
    ASSERT_TRUE(skeleton.addNode("pelvis", "root", 0));
    ASSERT_TRUE(skeleton.addNode("torso", "pelvis", 0));
    ASSERT_TRUE(skeleton.addNode("head", "torso", 0));
    ASSERT_TRUE(skeleton.addNode("thigh", "pelvis", 0));
    ASSERT_TRUE(skeleton.addNode("foot", "thigh", 0));
    // Each portionIgnore entry in the default pose data drops only the named node. Its children
    // head and foot stay in their portions.
    skeleton.getDefaultPose().setData("< portionIgnore: {torso} portionIgnore: {thigh} >");
    const std::vector<std::string> upper = TWPlayer::computeBodyPortionNodes(skeleton, TWPlayer::UpperBody);
    const std::vector<std::string> lower = TWPlayer::computeBodyPortionNodes(skeleton, TWPlayer::LowerBody);
    // Pelvis heads the lower list and is absent from the upper one, so the portions do not overlap
    // here.
    EXPECT_EQ(std::vector<std::string>({"head"}), upper);
    EXPECT_EQ(std::vector<std::string>({"pelvis", "foot"}), lower);

    Animation::Skeleton headless("headless");
    ASSERT_TRUE(headless.addNode("pelvis", "root", 0));
    // With only a pelvis under the root, the lower portion must come out empty.
    EXPECT_TRUE(TWPlayer::computeBodyPortionNodes(headless, TWPlayer::LowerBody).empty());
}

}  // namespace
