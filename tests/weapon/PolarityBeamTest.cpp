// The polarity beam in a small world: the player aims it at a gravity-free
// box floating level with the gun and holds the fire button; the box's
// fixture categories, or the PolarityTarget that owns it, give its
// polarity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"
#include "object/fixture/PolarityChangeNode.h"
#include "object/target/PolarityTarget.h"
#include "player/PlayerTestWorld.h"
#include "weapon/PolarityBeam.h"
#include "weapon/PolarityBeamRenderable.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerControl;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::PolarityBeam;

namespace {

// Category lists spliced into each FloatingBox's fixture text. "both" carries both polarity
// categories, and the first test expects it to act as blue. "plain" carries neither, so the beam
// should exert no force on it.
const char* const blue = "prop polarity_blue";
const char* const red = "prop polarity_red";
const char* const both = "prop polarity_blue polarity_red";
const char* const plain = "prop";

// Owns a floating box.
class FloatingBox : public Physics::PhysicsParent {
public:
    // Makes a dynamic body, registers it with this parent, then gives it one 32 by 32 box fixture.
    // The fixture's density, categories and mask come from a text entry rather than from a
    // FixtureDef built in code.
    FloatingBox(PlayerWorld& w, const Vector2& at, const char* categories, float density) {
        Physics::BodyDef def;
        // A gravity scale of zero lets the box float level with the gun, so the beam's force is
        // all that moves it. Fixed rotation keeps the beam from spinning it.
        def.setType(b2_dynamicBody).setPosition(at).setGravityScale(0.0f).setFixedRotation(true);
        body = w.world->getPhysicsWorld().createBody(def);
        addBody(body);
        auto list = std::make_shared<Spatial::ShapeList>(Spatial::AlignedBox2D(32.0, 32.0, Vector2()), "box");
        // std::to_string gives six decimals, so a density of 0.25 is written as "density:
        // 0.250000". The category names sit inside braces, and the mask lets the box hit walls,
        // props and projectiles.
        list->setEntryText(0, std::string("fixtureDef: < density: ") + std::to_string(density) + " category: {" +
                                  categories + "} mask: {wall prop projectile} >");
        body->addShapeList(*list);
    }

    // Kept so the tests can move the body, read its velocity and compare it with the weapons' aim
    // target.
    std::shared_ptr<Physics::PhysicsBody> body;
};

// A floating box whose owner is a PolarityTarget.
class TargetBox : public FloatingBox, public Project::TWWeapon::PolarityTarget {
public:
    TargetBox(PlayerWorld& w, const Vector2& at, const char* categories) : FloatingBox(w, at, categories, 1.0f) {}

    // Claims only this box's own body, and only when decides is set. Otherwise the categories in
    // the fixture text settle the polarity, as the "target declines" cases show.
    bool acceptsPolarity(const Physics::PhysicsBody& b) const override { return decides && &b == body.get(); }
    // Its answer matters only when acceptsPolarity returned true. In the "target declines, bits
    // say blue" case it says red, yet the box is still pushed as blue.
    bool isPolarityRed(const Physics::PhysicsBody&) const override { return saysRed; }
    // Scales the beam's force on the body. A factor of 2 is expected to double the speed, to about
    // 860.
    void adjustPolarityForce(const Physics::PhysicsBody&, float& force) override {
        force *= static_cast<float>(forceFactor);
    }

    // With these defaults a TargetBox declines every body and leaves the force unchanged, just
    // like a plain FloatingBox.
    bool decides = false;
    bool saysRed = false;
    double forceFactor = 1.0;
};

class PolarityBeamTest : public ::testing::Test {
protected:
    // Lays a floor along y 0 to 32 and spawns the player above it. It then lets the player settle
    // for 30 steps before arming slot 0 with the beam.
    void SetUp() override {
        w.addWall(Spatial::AlignedBox2D(Vector2(-1000, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(100, 64));
        w.steps(30);
        beam = std::make_shared<PolarityBeam>();
        w.world->addObject(beam, false);
        w.weapons()->setWeapon(0, beam);
        // Directed control lets the tests aim with a look position. The assert stops every test
        // early if weapon aim could not be entered.
        w.control()->setControlMode(PlayerControl::Directed);
        w.state()->setActionState(PlayerState::AimingWeapon);
        ASSERT_EQ(PlayerState::AimingWeapon, w.state()->getActionState());
    }

    // The beam held on the box for the steps; the box's speed along x after.
    double beamOn(FloatingBox& box, int steps) {
        // Looks at the box first and waits 20 steps for the gun to turn. Only then does it move
        // the box 200 units straight ahead of the aim origin, so every case starts at the same
        // distance and line.
        w.control()->setDirectedLookPosition(box.body->getPosition());
        w.steps(20);
        const Vector2 origin = w.weapons()->getAimOrigin();
        box.body->setPosition(Vector2(origin.x() + 200.0, origin.y()));
        // Clearing the velocity means the x speed returned afterwards comes only from the beam.
        // Positive means away from the player, who stands to the left.
        box.body->clearLinearVelocity();
        beam->startBeam();
        w.steps(steps);
        beam->stopBeam();
        return box.body->getLinearVelocity().x();
    }

    PlayerWorld w;
    std::shared_ptr<PolarityBeam> beam;
};

// +1 a push away from the player, -1 a pull, 0 no force.
TEST_F(PolarityBeamTest, EqualPolaritiesPushOppositeOnesPullAndBothBitsCountAsBlue) {
    const struct {
        bool gunRed;
        const char* categories;
        int direction;
    } cases[] = {{false, blue, +1}, {false, red, -1}, {true, red, +1}, {true, blue, -1},
                 {false, both, +1}, {true, both, -1}, {false, plain, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.categories) + (c.gunRed ? ", red gun" : ", blue gun"));
        beam->setPolarity(c.gunRed);
        // Each case spawns its own box at (300, 70), but beamOn moves it in front of the gun
        // before firing.
        FloatingBox box(w, Vector2(300, 70), c.categories, 1.0f);
        const double vx = beamOn(box, 10);
        if (c.direction == 0) {
            EXPECT_EQ(0.0, vx);
            // With no polarity to act on, the beam is drawn at half alpha. It is drawn at full
            // alpha when it pushes or pulls.
            EXPECT_FLOAT_EQ(0.5f, beam->getBeamRenderable()->getBeamAlpha());
        } else {
            // 40 per unit of mass for ten steps: about 430 world units a
            // second whatever the mass.
            EXPECT_NEAR(c.direction * 430.0, vx, 60.0);
            EXPECT_FLOAT_EQ(1.0f, beam->getBeamRenderable()->getBeamAlpha());
        }
    }
}

TEST_F(PolarityBeamTest, EveryMassGetsTheSameAcceleration) {
    // The densities span a factor of 16 in mass. All three speeds must agree within 1, and the
    // middle one must top 100 so that three zeros cannot pass.
    double speeds[3];
    const float densities[3] = {0.25f, 1.0f, 4.0f};
    for (int i = 0; i < 3; ++i) {
        FloatingBox box(w, Vector2(300, 70), blue, densities[i]);
        speeds[i] = beamOn(box, 10);
    }
    EXPECT_GT(speeds[1], 100.0);
    EXPECT_NEAR(speeds[1], speeds[0], 1.0);
    EXPECT_NEAR(speeds[1], speeds[2], 1.0);
}

// Expected directions are relative to a blue gun. A red answer or the red default pulls, a blue
// one pushes, and +2 means twice the usual push.
TEST_F(PolarityBeamTest, ATargetDecidesThePolarityOnlyForBodiesItAccepts) {
    const struct {
        const char* name;
        const char* categories;
        bool decides;
        bool saysRed;
        double factor;
        int direction;
    } cases[] = {{"target says red", blue, true, true, 1.0, -1},
                 {"target declines, bits say blue", blue, false, true, 1.0, +1},
                 {"unpolarised fixture, target declines: red by default", plain, false, false, 1.0, -1},
                 {"target doubles the force", blue, true, false, 2.0, +2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beam->setPolarity(false);
        TargetBox box(w, Vector2(300, 70), c.categories);
        box.decides = c.decides;
        box.saysRed = c.saysRed;
        box.forceFactor = c.factor;
        // The tolerance grows with the expected speed. The doubled case accepts 860 ± 120, the
        // others 430 ± 60.
        EXPECT_NEAR(c.direction * 430.0, beamOn(box, 10), 60.0 * std::fabs(c.direction));
    }
}

TEST_F(PolarityBeamTest, WhileFiringTheGunKeepsTheAimAndTheBeamShowsOnlyOnATarget) {
    // Before startBeam the gun lets the player stop aiming. While firing it blocks both leaving
    // the aim and switching weapons.
    EXPECT_TRUE(beam->mayStopAiming());
    beam->startBeam();
    EXPECT_FALSE(beam->mayStopAiming());
    EXPECT_FALSE(beam->maySwitchAway());
    // Aimed into the empty sky: no target, no beam.
    w.control()->setDirectedLookPosition(w.position() + Vector2(0, 400));
    w.steps(5);
    EXPECT_FALSE(beam->isBeamShown());
    EXPECT_TRUE(beam->isAimValid());
    // Leaving weapon aim also ends firing.
    w.state()->setNormal();
    EXPECT_FALSE(beam->isFiring());
    EXPECT_EQ(Project::TWWeapon::WeaponInfo(Project::TWWeapon::polarityBeamType, 0), beam->getWeaponInfo());
    // Option 1 in the weapon info selects red, and getWeaponInfo reports the option back.
    beam->setOption(Project::TWWeapon::WeaponInfo(Project::TWWeapon::polarityBeamType, 1));
    EXPECT_TRUE(beam->isRed());
    EXPECT_EQ(1, beam->getWeaponInfo().option);
}

// A polarity change node of a type whose meta text is the given words,
// parsed and added to the player's world.
std::shared_ptr<Project::TWObject::PolarityChangeNode> addNode(PlayerWorld& w, const Vector2& at, const char* words) {
    // The node's polarity comes from the type's meta words. The parse context points at the map
    // object, the world and the node itself, and the node is parsed before it is added to the
    // world.
    auto type = std::make_shared<Project::Map::ObjectType>("PolarityChangeNode");
    type->setMeta(words);
    Project::Map::MapObject object(type, 1);
    object.setPosition(at);
    auto node = std::make_shared<Project::TWObject::PolarityChangeNode>();
    Project::TWMap::ParseContext context;
    context.mapObject = &object;
    context.world = w.world.get();
    context.object = node;
    node->parse(context);
    w.world->addObject(node, true);
    return node;
}

// Without the player's animations the aim points straight ahead, level
// with the gun: the node is put there.
TEST_F(PolarityBeamTest, TheSecondButtonTakesThePolarityANodeOffers) {
    const struct {
        const char* words;
        bool gunRed;
        bool afterRed;
    } cases[] = {{"blue", false, false}, {"blue", true, false}, {"red", false, true}, {"red", true, true},
                 {"blue red", false, true}, {"blue red", true, false}, {"", false, false}, {"", true, true}};
    w.control()->setDirectedLookPosition(w.position() + Vector2(300.0, 0.0));
    w.steps(20);
    const Vector2 ahead = w.weapons()->getAimOrigin() + Vector2(150.0, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("offers {") + c.words + (c.gunRed ? "}, red gun" : "}, blue gun"));
        std::shared_ptr<Project::TWObject::PolarityChangeNode> node = addNode(w, ahead, c.words);
        beam->setPolarity(c.gunRed);
        // Two steps give the aim time to pick up the new node, and the assert makes sure
        // changePolarity works on that node.
        w.steps(2);
        ASSERT_EQ(node->getBody(), w.weapons()->getAimTarget().lock());
        beam->changePolarity();
        EXPECT_EQ(c.afterRed, beam->isRed());
        EXPECT_EQ(c.afterRed, beam->getBeamRenderable()->isRed());
        // The node glows only when it changed the gun.
        EXPECT_EQ(c.afterRed != c.gunRed ? 1.0f : 0.0f, node->getGlow());
        // Removing each node keeps it from standing in front of the next case's node.
        w.world->removeObject(node.get());
    }
}

TEST_F(PolarityBeamTest, NothingButANodeChangesThePolarity) {
    w.control()->setDirectedLookPosition(w.position() + Vector2(300.0, 0.0));
    w.steps(20);
    const Vector2 ahead = w.weapons()->getAimOrigin() + Vector2(150.0, 0.0);
    {
        // A red box under the aim is not a node, so changePolarity leaves the gun not red.
        FloatingBox box(w, ahead, red, 1.0f);
        w.steps(2);
        ASSERT_EQ(box.body, w.weapons()->getAimTarget().lock());
        beam->changePolarity();
        EXPECT_FALSE(beam->isRed());
    }
    // Nor a node while the gun may not fire (out of weapon aim).
    std::shared_ptr<Project::TWObject::PolarityChangeNode> node = addNode(w, ahead, "red");
    w.steps(2);
    ASSERT_EQ(node->getBody(), w.weapons()->getAimTarget().lock());
    // Out of weapon aim the red node is ignored, and it does not glow.
    w.state()->setNormal();
    beam->changePolarity();
    EXPECT_FALSE(beam->isRed());
    EXPECT_EQ(0.0f, node->getGlow());
}

TEST(PolarityBeamRenderableTest, PulseIsFiniteForAnyPeriod) {
    using Project::TWWeapon::PolarityBeamRenderable;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds, magnitude, period, expected;
    } cases[] = {{0.075, 0.2, 0.3, 1.2}, {0.225, 0.2, 0.3, 0.8}, {1.0, 0.0, 0.3, 1.0},
                 {1.0, 0.2, 0.0, 1.0},   {1.0, 0.2, -1.0, 1.0}, {1.0, 0.2, inf, 1.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, PolarityBeamRenderable::pulseAt(c.seconds, c.magnitude, c.period), 1e-9)
            << c.seconds << " " << c.period;
    }
}

}  // namespace
