// What the player carries and aims: exchanges at weapon stands, the aim ray,
// the zapper's shots at what is under the aim and at a carried prop, the
// reticule, and a weapon state that never calls through an empty weapon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/texture/Sprite.h"
#include "object/prop/HoldableObject.h"
#include "object/target/ZapperTarget.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "player/PlayerWeaponSetEvent.h"
#include "player/PlayerZapEvent.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/WeaponFactory.h"
#include "weapon/WeaponStand.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerState;
using Project::TWPlayer::PlayerWeaponSetEvent;
using Project::TWPlayer::PlayerZapEvent;
using Project::TWWeapon::ReticuleRequest;
using Project::TWWeapon::Weapon;
using Project::TWWeapon::WeaponInfo;
using Project::TWWeapon::WeaponStand;

namespace {

// A static body that counts the zaps it takes, and may refuse them.
class ZapBoard : public Physics::PhysicsParent, public TWWeapon::ZapperTarget {
public:
    // Makes a static box whose fixture is in the wall category and meets projectiles and the
    // player, so the aim ray can stop on it; the zapper test expects that same category back from
    // the aim's hit filter.
    ZapBoard(World::GameWorld& world, const Spatial::AlignedBox2D& box) {
        Physics::BodyDef def;
        def.setType(b2_staticBody);
        body = world.getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.getFilter().categoryBits = Collision::CategoryWall;
        fixture.getFilter().maskBits = Collision::CategoryProjectile | Collision::CategoryPlayer;
        body->addShape(box, fixture);
        addBody(body);
    }
    bool acceptsZap(std::weak_ptr<Physics::PhysicsBody>) override { return accepting; }
    // Counts only zaps of its own body, so zaps that land on any other body leave the count
    // unchanged.
    void zap(std::weak_ptr<Physics::PhysicsBody> zapped) override {
        if (zapped.lock() == body) ++zaps;
    }
    std::shared_ptr<Physics::PhysicsBody> body;
    bool accepting = true;
    int zaps = 0;
};

// A weapon that draws a two-part reticule.
class ReticuleWeapon : public FakeWeapon {
public:
    ReticuleWeapon() : FakeWeapon(1) {}
    // Sets green on every request but reports a part only for index 0, so index 0 is drawn and
    // index 1 ends the reticule; the sprite is left untouched.
    bool getReticulePart(ReticuleRequest& request) const override {
        request.color = OpenGL::Color(0.0f, 1.0f, 0.0f, 1.0f);
        return request.index == 0;
    }
};

class PlayerWeaponStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both reticule sprites are added to the sprite map by name before the player's parts are
        // made again, so the weapon state can find the default and the zapper reticule.
        for (const char* name : {"reticule/default", "reticule/zapper"}) {
            auto sprite = std::make_shared<Texture::Sprite>(name);
            w.resources->getResourceMap(Resource::spriteType)->add(sprite, true);
        }
        // Parts that see the reticules.
        w.manager->createPlayerParts();
        // Stands hand out logged fakes of their type.
        TWWeapon::setStandInWeaponMaker([this](std::int32_t type) -> std::shared_ptr<Weapon> {
            // Types 0 to 3 give a new logged fake, kept in made; any other type, such as 4, which
            // the cases use for an empty stand, gives nullptr.
            if (type < 0 || type > 3) return nullptr;
            made.push_back(std::make_shared<FakeWeapon>(type));
            return made.back();
        });
        // The floor's top is at y 32 and the player starts at y 64; 20 steps (340 ms) let the
        // player fall onto it before each test.
        w.addWall(Spatial::AlignedBox2D(Vector2(-2000, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(0, 64));
        w.steps(20);
    }
    // Puts back an empty maker, so no later test calls this fixture's lambda, which holds this.
    void TearDown() override { TWWeapon::setStandInWeaponMaker(TWWeapon::WeaponMaker()); }

    std::shared_ptr<FakeWeapon> giveWeapon(int slot, int type, bool switchable = true) {
        auto weapon = std::make_shared<FakeWeapon>(type, switchable);
        w.weapons()->setWeapon(slot, weapon);
        return weapon;
    }
    // Steps while the action state equals state, at most limit steps, and returns how many ran; it
    // returns 0 if the state differs at the start. Example: a 100 ms zap at 17 ms per step returns
    // 7.
    int stepsWhile(int state, int limit = 200) {
        int count = 0;
        while (w.state()->getActionState() == state && count < limit) {
            w.step();
            ++count;
        }
        return count;
    }
    // The stand exchange as the player does it, to its end.
    bool useStand(const std::shared_ptr<WeaponStand>& stand) {
        // A refused stand returns false with no steps run; otherwise the switching and then the
        // taking phase are each stepped out, and a phase that is never entered costs no steps.
        if (!w.state()->tryUseWeaponStand(stand)) return false;
        stepsWhile(PlayerState::SwitchingWeapon);
        stepsWhile(PlayerState::TakingWeapon);
        return true;
    }

    PlayerWorld w;
    std::vector<std::shared_ptr<FakeWeapon>> made;
};

TEST_F(PlayerWeaponStateTest, StandExchangesLeaveTheHandsAndTheStandAsTheyShould) {
    struct Case {
        const char* name;
        int active, back;  // types, -1 for none
        int stand;         // the stand's type, 4 for empty
        int activeAfter, backAfter, standAfter;
        // The slot events in order: slot index, weapon type or -1.
        std::vector<std::pair<int, int>> events;
    };
    // Example, "one weapon, full stand": weapon 0 leaves slot 0 (event 0,-1), goes to the back
    // slot (1,0), then the stand's 2 fills slot 0 (0,2) and the stand is left empty (4). With two
    // weapons, the active one goes to the stand and the back one stays.
    const Case cases[] = {
        {"empty hands, full stand", -1, -1, 2, 2, -1, 4, {{0, 2}}},
        {"one weapon, full stand", 0, -1, 2, 2, 0, 4, {{0, -1}, {1, 0}, {0, 2}}},
        {"two weapons, full stand", 0, 1, 2, 2, 1, 0, {{0, 2}}},
        {"a weapon, empty stand", 0, -1, 4, -1, -1, 0, {{0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both slots are emptied on each pass so weapons from the last case do not carry over;
        // these changes come before the log at 356 exists and are not recorded.
        w.weapons()->setWeapon(0, nullptr);
        w.weapons()->setWeapon(1, nullptr);
        if (c.active >= 0) giveWeapon(0, c.active);
        if (c.back >= 0) giveWeapon(1, c.back);
        auto stand = std::make_shared<WeaponStand>();
        stand->setWeapon(WeaponInfo(c.stand));
        EventLog<PlayerWeaponSetEvent> log;
        ASSERT_TRUE(useStand(stand));
        EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
        auto typeIn = [this](int slot) {
            std::shared_ptr<Weapon> weapon = w.weapons()->getWeapon(slot);
            return weapon ? weapon->getWeaponType() : -1;
        };
        EXPECT_EQ(c.activeAfter, typeIn(0));
        EXPECT_EQ(c.backAfter, typeIn(1));
        EXPECT_EQ(WeaponInfo(c.standAfter), stand->getWeaponInfo());
        std::vector<std::pair<int, int>> events;
        for (const auto& event : log.events)
            events.push_back({event->getSlot(), event->getWeapon() ? event->getWeapon()->getWeaponType() : -1});
        EXPECT_EQ(c.events, events);
        // After a finished exchange no stand stays pending.
        EXPECT_FALSE(w.weapons()->getPendingStand());
    }
}

TEST_F(PlayerWeaponStateTest, RefusedExchangesChangeNothingAndSaySo) {
    // A stand with the weapon in hand, or an emptied stand for empty hands.
    giveWeapon(0, 2);
    auto same = std::make_shared<WeaponStand>();
    same->setWeapon(WeaponInfo(2, 0));
    EXPECT_FALSE(w.state()->tryUseWeaponStand(same));
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    // The other arrow is another weapon.
    auto kepler = std::make_shared<WeaponStand>();
    kepler->setWeapon(WeaponInfo(2, 1));
    // The same type with a different second value is accepted, so the refusal at 379 depends on
    // both values.
    EXPECT_TRUE(w.weapons()->acceptStand(kepler));
    w.weapons()->acceptStand(nullptr);

    w.weapons()->setWeapon(0, nullptr);
    // Empty hands and a stand made with no weapon: refused.
    EXPECT_FALSE(w.state()->tryUseWeaponStand(std::make_shared<WeaponStand>()));

    // A weapon that will not go: the exchange reports the refusal and the
    // stand keeps its weapon.
    std::shared_ptr<FakeWeapon> stubborn = giveWeapon(0, 0, false);
    auto stand = std::make_shared<WeaponStand>();
    stand->setWeapon(WeaponInfo(3));
    ASSERT_TRUE(w.weapons()->acceptStand(stand));
    // The weapon's maySwitchAway is false, so the exchange fails, the weapon stays active and the
    // stand keeps type 3; the pending stand is cleared anyway, so a second attempt also fails.
    EXPECT_FALSE(w.weapons()->completeStandExchange());
    EXPECT_EQ(stubborn, w.weapons()->getActiveWeapon());
    EXPECT_EQ(WeaponInfo(3), stand->getWeaponInfo());
    EXPECT_FALSE(w.weapons()->getPendingStand());
    EXPECT_FALSE(w.weapons()->completeStandExchange());
}

TEST_F(PlayerWeaponStateTest, TheZapperZapsWhatIsUnderItsAimAndReturnsToAimingAfterTheZap) {
    w.set("player.zapper.maxDist", 400.0);
    w.set("player.zapper.zapDuration", 100.0);
    // A tall board in front of the player, whichever way the zapper points
    // upward or downward.
    const double face = w.control()->getFacingSign() > 0 ? 1.0 : -1.0;
    ZapBoard board(*w.world, Spatial::AlignedBox2D(Vector2(face > 0 ? 90 : -120, 32), Vector2(face > 0 ? 120 : -90, 600)));

    // Not aiming: no aim point, no target.
    w.step();
    // Before aiming, the aim point is the zero vector and no target is held.
    EXPECT_EQ(Vector2(), w.weapons()->getAimPoint());
    EXPECT_TRUE(w.weapons()->getAimTarget().expired());

    ASSERT_TRUE(w.state()->startZapperAim());
    // Twenty steps let the aim settle on the board before it is checked.
    w.steps(20);
    ASSERT_EQ(board.body, w.weapons()->getAimTarget().lock());
    EXPECT_NEAR(face > 0 ? 90.0 : -90.0, w.weapons()->getAimPoint().x(), 1.0);
    EXPECT_EQ(Collision::CategoryWall, w.weapons()->getAimHitFilter().categoryBits);
    ASSERT_TRUE(w.weapons()->isZapperAimValid());

    EventLog<PlayerZapEvent> zaps;
    w.weapons()->firePressed();
    EXPECT_EQ(1, board.zaps);
    EXPECT_EQ(PlayerState::Zapping, w.state()->getActionState());
    ASSERT_EQ(1u, zaps.events.size());
    EXPECT_EQ(board.body, zaps.events[0]->getTarget().lock());
    EXPECT_EQ(w.weapons()->getAimOrigin(), zaps.events[0]->getFrom());
    EXPECT_EQ(w.weapons()->getAimPoint(), zaps.events[0]->getTo());
    // The zapper's reticule while it zaps.
    ReticuleRequest request;
    EXPECT_FALSE(w.weapons()->getReticule(request));
    EXPECT_EQ("reticule/zapper", request.sprite->getName());

    // 100 ms of 17 ms steps: the seventh step starts 102 ms after the zap.
    EXPECT_EQ(7, stepsWhile(PlayerState::Zapping));
    EXPECT_EQ(PlayerState::AimingZapper, w.state()->getActionState());

    // A refusing target is not zapped, but the zap still happens.
    for (int i = 0; i < 60 && !w.weapons()->isZapperAimValid(); ++i) w.step();
    board.accepting = false;
    // The second button zaps too; the refusing board adds no zap, but a second zap event is still
    // sent and the state turns to Zapping.
    w.weapons()->secondaryFirePressed();
    EXPECT_EQ(1, board.zaps);
    EXPECT_EQ(PlayerState::Zapping, w.state()->getActionState());
    EXPECT_EQ(2u, zaps.events.size());
}

TEST_F(PlayerWeaponStateTest, AZapAtNothingStillZaps) {
    // With a range of 0 the aim point equals the aim origin, yet the aim counts as valid.
    w.set("player.zapper.maxDist", 0.0);
    ASSERT_TRUE(w.state()->startZapperAim());
    w.steps(20);
    ASSERT_TRUE(w.weapons()->isZapperAimValid());
    EXPECT_EQ(w.weapons()->getAimOrigin(), w.weapons()->getAimPoint());
    EventLog<PlayerZapEvent> zaps;
    w.weapons()->firePressed();
    ASSERT_EQ(1u, zaps.events.size());
    // A zap at nothing sends an event with no target and zero vectors for both ends, not the aim
    // origin.
    EXPECT_TRUE(zaps.events[0]->getTarget().expired());
    EXPECT_EQ(Vector2(), zaps.events[0]->getFrom());
    EXPECT_EQ(Vector2(), zaps.events[0]->getTo());
    EXPECT_EQ(PlayerState::Zapping, w.state()->getActionState());
}

TEST_F(PlayerWeaponStateTest, ACarriedPropIsZappedOncePerZapDuration) {
    w.set("player.zapper.zapDuration", 200.0);
    auto crate = std::make_shared<TWObject::HoldableObject>();
    auto shapes = std::make_shared<Spatial::ShapeList>(Spatial::AlignedBox2D(24, 24, Vector2()), "crate");
    // A 24 by 24 prop with density 1 that collides with walls, the player, props and projectiles.
    shapes->setEntryText(0, "fixtureDef: < density: 1 category: {prop} mask: {wall player prop projectile} >");
    crate->setShapeList(shapes);
    // Placed 40 units ahead of the player on the facing side, within reach of tryGrab.
    crate->setStoredPosition(w.position() + Vector2(40 * w.control()->getFacingSign(), 0));
    w.world->addObject(crate, true);
    ASSERT_TRUE(w.manager->getPlayerHoldObject()->tryGrab(*crate));
    w.steps(30);
    ASSERT_EQ(PlayerState::Holding, w.state()->getActionState());

    EventLog<PlayerZapEvent> zaps;
    // The second button zaps while carrying; a second press during the zap
    // does nothing.
    w.hold(Input::secondaryFireAction, true);
    // One step held and one released is a full press of the second button; it zaps the carried
    // crate once, and the direct zap() at 483 falls inside the 200 ms zap and adds no event.
    w.step();
    w.hold(Input::secondaryFireAction, false);
    w.step();
    w.weapons()->zap();
    ASSERT_EQ(1u, zaps.events.size());
    EXPECT_EQ(crate->getBody(), zaps.events[0]->getTarget().lock());
    EXPECT_EQ(PlayerState::Holding, w.state()->getActionState());
    // 13 steps after the press step make 221 ms, past the 200 ms duration, so the next zap() sends
    // a second event.
    w.steps(12);
    w.weapons()->zap();
    EXPECT_EQ(2u, zaps.events.size());
}

TEST_F(PlayerWeaponStateTest, AWeaponRemovedWhileAimedLeavesNothingToCallThrough) {
    std::shared_ptr<FakeWeapon> weapon = giveWeapon(0, 1);
    ASSERT_TRUE(w.state()->startWeaponAim());
    w.weapons()->removeWeapon(0);
    // Equipping activates, aiming starts the aim, and removing deactivates and then discards, in
    // that order.
    EXPECT_EQ((std::vector<std::string>{"activate", "aimStart", "deactivate", "discard"}), weapon->log);
    // The player may still be in AimingWeapon here; nothing is called.
    w.state()->setActionState(PlayerState::AimingWeapon);
    w.weapons()->firePressed();
    w.weapons()->fireReleased();
    w.weapons()->secondaryFirePressed();
    w.weapons()->secondaryFireReleased();
    w.steps(3);
    EXPECT_FALSE(w.weapons()->isWeaponAimValid());
    EXPECT_EQ(0.0, w.weapons()->getWeaponAimRange());
    ReticuleRequest request;
    EXPECT_FALSE(w.weapons()->getReticule(request));
    // With no weapon, getReticule reports no part and hands back the default sprite.
    EXPECT_EQ("reticule/default", request.sprite->getName());
}

TEST_F(PlayerWeaponStateTest, TheActiveWeaponDrawsItsOwnReticuleParts) {
    auto weapon = std::make_shared<ReticuleWeapon>();
    w.weapons()->setWeapon(0, weapon);
    ReticuleRequest first(0), second(1);
    EXPECT_TRUE(w.weapons()->getReticule(first));
    EXPECT_FALSE(w.weapons()->getReticule(second));
    EXPECT_FLOAT_EQ(1.0f, first.color.getGreen());
    // The weapon's part sets only the color, so the request's sprite stays empty.
    EXPECT_FALSE(first.sprite);
}

}  // namespace
