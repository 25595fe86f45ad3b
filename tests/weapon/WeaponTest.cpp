// The weapon base and the vocabulary weapons and stands share: the type
// table, the weapon record, the base's answers and the current weapon.
#include <gtest/gtest.h>

#include <memory>

#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "weapon/CachedPositionWeapon.h"
#include "weapon/PolarityColor.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/WeaponFactory.h"
#include "weapon/WeaponInfo.h"

using namespace PlayerTest;
using namespace Project::TWWeapon;

namespace {

// Overrides only getWeaponType, so the offsets checked below come from CachedPositionWeapon
// itself.
class BareCachedWeapon : public CachedPositionWeapon {
public:
    std::int32_t getWeaponType() const override { return gravityCrossbowType; }
};

TEST(WeaponTypesTest, NamesAndFactoriesKnowOnlyTheFourTypes) {
    // Types 0 to 3 have names; 4, -1 and 7 lie outside the table and must give an empty name.
    const struct {
        std::int32_t type;
        const char* name;
    } cases[] = {{0, "Grapple Gun"}, {1, "Platform Gun"}, {2, "Gravity Crossbow"}, {3, "Polarity Beam"},
                 {4, ""},           {-1, ""},            {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.name, weaponTypeName(c.type));
    }
    // For the same out-of-range types, both factories must return nothing rather than a weapon or
    // renderable.
    for (std::int32_t type : {4, -1, 7}) {
        EXPECT_FALSE(createWeapon(type));
        EXPECT_FALSE(createWeaponRenderable(type));
    }
}

TEST(WeaponTypesTest, RecordsDifferByTypeOrOption) {
    // Equality compares both type and option, while a missing option defaults to 0 and a default
    // record means noWeaponType with option 0.
    EXPECT_NE(WeaponInfo(2, 0), WeaponInfo(2, 1));
    EXPECT_NE(WeaponInfo(2, 0), WeaponInfo(3, 0));
    EXPECT_EQ(WeaponInfo(2), WeaponInfo(2, 0));
    EXPECT_EQ(WeaponInfo(), WeaponInfo(noWeaponType, 0));
    // The two polarities map to fixed, distinct colours, each with full alpha.
    EXPECT_EQ(OpenGL::Color::fromInts(255, 62, 87, 255), polarityColor(true));
    EXPECT_EQ(OpenGL::Color::fromInts(77, 148, 255, 255), polarityColor(false));
}

TEST(WeaponBaseTest, TheBaseAnswersAndTheCurrentWeaponIsTheOneInHand) {
    PlayerWorld w;
    w.spawnAt(Math::Vector2());
    // Slot 0 holds the crossbow and slot 1 the grapple gun, and the checks below treat slot 0 as
    // the one in hand.
    auto inHand = std::make_shared<FakeWeapon>(gravityCrossbowType);
    auto onBack = std::make_shared<FakeWeapon>(grappleGunType);
    w.weapons()->setWeapon(0, inHand);
    w.weapons()->setWeapon(1, onBack);

    // FakeWeapon's answers: a barrel offset of (64, 16), a zero foregrip and a red, valid aim ray.
    EXPECT_EQ(Math::Vector2(64, 16), inHand->getBarrelOffset());
    EXPECT_EQ(Math::Vector2(), inHand->getForegripOffset());
    EXPECT_EQ(WeaponInfo(2, 0), inHand->getWeaponInfo());
    EXPECT_TRUE(inHand->usesAimRay());
    EXPECT_TRUE(inHand->isAimValid());
    EXPECT_EQ(OpenGL::Color(OpenGL::Color::red, 1.0f), inHand->getAimColor());
    ReticuleRequest request(3);
    // With no part to give, the request keeps an empty sprite and its index 3.
    EXPECT_FALSE(inHand->getReticulePart(request));
    EXPECT_FALSE(request.sprite);
    EXPECT_EQ(3, request.index);

    // The aim range follows the setting.
    w.set("weapon.defaultMaxDist", 321.0);
    EXPECT_EQ(321.0, inHand->getAimRange());

    // Being current alone gives neither aiming nor firing, and once aiming starts, only the
    // current weapon reports it.
    EXPECT_TRUE(inHand->isCurrent());
    EXPECT_FALSE(onBack->isCurrent());
    EXPECT_FALSE(inHand->isCurrentAndAiming());
    EXPECT_FALSE(inHand->canFire());
    ASSERT_TRUE(w.state()->startWeaponAim());
    EXPECT_TRUE(inHand->isCurrentAndAiming());
    EXPECT_FALSE(onBack->isCurrentAndAiming());

    // Without a skeleton the cached offsets stay zero.
    BareCachedWeapon cached;
    EXPECT_EQ(Math::Vector2(), cached.getBarrelOffset());
    EXPECT_EQ(Math::Vector2(), cached.getForegripOffset());
}

}  // namespace
