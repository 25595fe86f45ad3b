// Plain props made by the level loader from their map-profile types: type
// data read once per type name, bodies and activation areas from the shape
// list, the impact-sound scale and the explosion mass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "level/map/ObjectType.h"
#include "object/ActivatorCollisionObject.h"
#include "object/ObjectFactories.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/PlainHoldable.h"
#include "support/HeadlessLevel.h"

using namespace Project;
using Math::Vector2;
using TWObject::HoldableObject;
using TWObject::PlainHoldable;

namespace {

// A floor 32 high; crates 1 and 2 above it, a barrel 3, a fuse bomb 4 (a
// class of its own, not a plain prop).
const char* const propLevel =
    "mapSize: (1024,768)\n"
    "type: {StaticColWall}\n"
    "obj: 9 < shape: < point: (0,0) point: (1024,32) shape: {abox} > >\n"
    "type: {Crate}\n"
    "obj: 1 < origin: (200,100) >\n"
    "obj: 2 < origin: (300,200) rot: r0.3 >\n"
    "type: {Barrel}\n"
    "obj: 3 < origin: (500,100) >\n"
    "type: {FuseBomb}\n"
    "obj: 4 < origin: (700,100) >\n";

// Each test gets a fresh HeadlessLevel. SetUp gives it gravity, the impact-sound scale, the
// grounding thresholds and the explosion-mass settings, and loads the shape lists and paths from
// the game data, all before any level text is loaded or loose prop is made.
class PlainHoldableTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.set("physics.gravityAccel", -640.0);
        level.set("prop.impactSound.numMultiSources", 2.0);
        // Level props start on the 1..5 impulse scale; the sound-scale test overwrites both ends
        // for each case.
        level.set("prop.impactSound.minImpulse", 1.0);
        level.set("prop.impactSound.maxImpulse", 5.0);
        // The falling-prop test lowers the vertical-speed threshold to 0 to get a prop that is
        // never grounded.
        level.set("prop.groundNormalThresh", 0.6);
        level.set("prop.groundedVYThresh", 30.0);
        level.set("render.objectDepth", 50.0);
        // These are the defaults; the explosion test sets both values for each case.
        level.set("prop.idealExplosionMass", 0.5);
        level.set("prop.explosionMassVarianceFactor", 0.5);
        // Registered before the load below reads shapes.shd into the shape-list resource map.
        Spatial::ShapeList::registerResourceType();
        const std::string data = PROJECT_DATA_DIR;
        ASSERT_TRUE(level.resources->getResourceMap(Resource::shapeListType)->loadList(data + "/shapes.shd", false));
        ASSERT_TRUE(
            level.resources->getResourceMap(Resource::pathArrayType)->loadList(data + "/level/paths.par", false));
        // Only the crate's 48 x 48 sprite is known, so the barrel gets no sprite renderable, as
        // the first test checks.
        level.addSprite("object/prop/crate", 48, 48);
        // The game's factories for the "Holdable" layer make the props of the level text.
        level.useLayerFactories(&TWObject::registerObjectFactories, {"Holdable"});
    }

    std::shared_ptr<PlainHoldable> prop(std::uint32_t id) const { return level.object<PlainHoldable>(id); }

    // A prop of its own, not from a level, with a 1 x 1 box.
    std::shared_ptr<PlainHoldable> looseProp() {
        // A 1 x 1 box has a half-diagonal of about 0.71, below the one-unit minimum of the
        // activation area, so the area is raised to a radius of 1.
        auto list = std::make_shared<Spatial::ShapeList>(Spatial::AlignedBox2D(1, 1, Vector2()), "tiny");
        list->setEntryText(0, "fixtureDef: < density: 1 category: {prop} mask: {wall prop} >");
        auto holdable = std::make_shared<PlainHoldable>();
        // The position is stored before addObject, so the body starts at (900,400), clear of the
        // level's props.
        holdable->setStoredPosition(Vector2(900, 400));
        holdable->setShapeList(list);
        // Adding the prop to the world builds its body; later setShapeList calls no longer take
        // effect.
        level.world->addObject(holdable, true);
        return holdable;
    }

    HeadlessLevel level;
};

TEST_F(PlainHoldableTest, LevelPropsTakeTheirTypeDataAndComeToRestOnTheFloor) {
    level.load(propLevel);
    std::shared_ptr<PlainHoldable> crate = prop(1), tilted = prop(2), barrel = prop(3);
    ASSERT_TRUE(crate && tilted && barrel);
    EXPECT_TRUE(std::dynamic_pointer_cast<TWObject::FuseBomb>(level.object<HoldableObject>(4)))
        << "a bomb is a class of its own";

    // One set of type data for both crates; the barrel has its own.
    EXPECT_EQ(crate->getShapeList(), tilted->getShapeList());
    EXPECT_NE(crate->getShapeList(), barrel->getShapeList());
    EXPECT_EQ(HoldableObject::GrappleGrab, crate->getGrappleType());
    // The crate type's sound list has three entries.
    EXPECT_EQ(3u, crate->getImpactSoundCount());
    // "rot: r0.3" in the map text becomes the body's angle in radians.
    EXPECT_NEAR(0.3, tilted->getBody()->getAngle().radians(), 1e-6);
    // The crate's sprite is known, the barrel's is not.
    ASSERT_TRUE(crate->getSpriteRenderable());
    EXPECT_FALSE(barrel->getSpriteRenderable());

    float hardestImpact = 0.0f;
    // The maximum is kept across the steps because getMaxImpactThisStep is read once per step, so
    // the landing impact would be missed if it were read only at the end.
    for (int i = 0; i < 120; ++i) {
        level.step();
        hardestImpact = std::max(hardestImpact, crate->getMaxImpactThisStep());
    }
    // The crate (44 high, with Box2D's skin about each polygon) lands and
    // rests; its impact was measured, its activation area and sprite went
    // with it.
    EXPECT_NEAR(32.0 + 22.0, crate->getPosition().y(), 2.0);
    EXPECT_NEAR(200.0, crate->getPosition().x(), 1.0);
    EXPECT_TRUE(crate->isGrounded());
    EXPECT_GT(hardestImpact, 0.0f);
    ASSERT_TRUE(crate->getCollisionObject());
    // The activation area and the sprite follow the body as it falls.
    EXPECT_LT((crate->getCollisionObject()->getPosition() - crate->getPosition()).length(), 1e-6);
    EXPECT_LT((crate->getSpriteRenderable()->getOrigin() - crate->getPosition()).length(), 1e-6);
    EXPECT_TRUE(barrel->isGrounded());
}

TEST_F(PlainHoldableTest, AFallingPropIsNeverGrounded) {
    // With the threshold at 0, the crate counts as not grounded on all 120 steps, including after
    // it comes to rest.
    level.set("prop.groundedVYThresh", 0.0);
    level.load(propLevel);
    for (int i = 0; i < 120; ++i) {
        level.step();
        ASSERT_FALSE(prop(1)->isGrounded());
    }
}

// Type data is cached by type name. The second type has the same name, so its different
// grappleType is never read: the same reference comes back, still with GrapplePullPlayer.
TEST_F(PlainHoldableTest, TypeDataIsReadOncePerTypeName) {
    Map::ObjectType first("TestPropOnce");
    first.setMeta("< shapeList: {prop/barrel} impSounds: {prop/barrel/impactSounds} grappleType: {pullPlayer} >");
    const HoldableObject::MapTypeData& data = HoldableObject::findMapTypeData(first);
    EXPECT_TRUE(data.shapeList);
    ASSERT_TRUE(data.impactSoundList);
    EXPECT_EQ(3u, data.impactSoundList->size());
    EXPECT_EQ(HoldableObject::GrapplePullPlayer, data.grappleType);

    // Another profile's type of the same name is not read again.
    Map::ObjectType second("TestPropOnce");
    second.setMeta("< grappleType: {grab} >");
    EXPECT_EQ(&data, &HoldableObject::findMapTypeData(second));
    EXPECT_EQ(HoldableObject::GrapplePullPlayer, HoldableObject::findMapTypeData(second).grappleType);

    // Missing entries and unknown names keep the defaults.
    Map::ObjectType bare("TestPropBare");
    // An unknown shape-list name leaves shapeList null; the missing impSounds and grappleType
    // entries leave null and GrappleDisallow.
    bare.setMeta("< shapeList: {no/such/list} >");
    const HoldableObject::MapTypeData& none = HoldableObject::findMapTypeData(bare);
    EXPECT_FALSE(none.shapeList);
    EXPECT_FALSE(none.impactSoundList);
    EXPECT_EQ(HoldableObject::GrappleDisallow, none.grappleType);
}

// Worked case: 4 sounds on 1..5 with an impact of 2 gives (2-1)/(5-1) = 0.25 of the scale, which
// is index 1. Impacts below the minimum give -1, impacts at or above the maximum clamp to 3, and
// no sounds gives -1.
TEST_F(PlainHoldableTest, ImpactSoundsSpreadOverTheImpulseScale) {
    struct Case {
        unsigned sounds;
        double lo, hi;
        float impact;
        int expected;
    };
    const Case cases[] = {
        {1, 1, 5, 1.0f, 0},  {1, 1, 5, 100.0f, 0}, {4, 1, 5, 0.99f, -1}, {4, 1, 5, 1.0f, 0},
        {4, 1, 5, 2.0f, 1},  {4, 1, 5, 4.99f, 3},  {4, 1, 5, 5.0f, 3},   {4, 1, 5, 50.0f, 3},
        {0, 1, 5, 3.0f, -1},
        // A scale without width: no NaN index, the hardest sound.
        {4, 2, 2, 2.0f, 3},  {4, 3, 2, 3.5f, 3},  {4, 3, 2, 2.5f, -1},
    };
    std::shared_ptr<PlainHoldable> holdable = looseProp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sounds << " sounds " << c.lo << ".." << c.hi << " at " << c.impact);
        level.set("prop.impactSound.minImpulse", c.lo);
        level.set("prop.impactSound.maxImpulse", c.hi);
        Resource::ResourcePathArray paths("test/sounds");
        // The count follows the number of paths even though none of them names a real sound.
        for (unsigned i = 0; i < c.sounds; ++i) paths.add("no/such/sound");
        holdable->setImpactSounds(paths);
        EXPECT_EQ(c.sounds, holdable->getImpactSoundCount());
        EXPECT_EQ(c.expected, holdable->impactSoundIndex(c.impact));
    }
}

TEST_F(PlainHoldableTest, ExplosionsPushByTheExplosionMass) {
    std::shared_ptr<PlainHoldable> holdable = looseProp();
    const float mass = holdable->getBody()->getMass();
    ASSERT_GT(mass, 0.0f);
    struct Case {
        double ideal, variance;
        double expectedFactor;
    };
    const Case cases[] = {
        {mass, 0.0, 1.0},                                         // already ideal
        {2.0 * mass, 0.0, 0.5},                                   // treated as heavier
        {2.0 * mass, 0.5, mass / (2.0 * mass - 0.5 * mass)},      // part of the difference kept
        {0.0, 0.0, 1.0},                                          // a zero explosion mass scales nothing
        {-1.0, 0.0, 1.0},                                         // nor does a negative one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ideal << " " << c.variance);
        level.set("prop.idealExplosionMass", c.ideal);
        level.set("prop.explosionMassVarianceFactor", c.variance);
        Vector2 force(100, -40);
        // hitByExplosion returns true and scales the force in place; an empty hit is enough here.
        EXPECT_TRUE(holdable->hitByExplosion(Physics::RayCastHit(), force));
        // A zero or negative ideal must leave the force finite and unscaled rather than divide by
        // it.
        EXPECT_TRUE(std::isfinite(force.x()) && std::isfinite(force.y()));
        EXPECT_NEAR(100 * c.expectedFactor, force.x(), 1e-3);
        EXPECT_NEAR(-40 * c.expectedFactor, force.y(), 1e-3);
    }
}

// The crate's 44 x 44 box gives a circle of radius hypot(22,22), about 31.1, which passes through
// the box's corners.
TEST_F(PlainHoldableTest, TheActivationAreaCoversTheSolidShapesAndIsAtLeastOneUnit) {
    std::shared_ptr<PlainHoldable> tiny = looseProp();
    ASSERT_TRUE(tiny->getCollisionObject());
    auto circle = std::dynamic_pointer_cast<const Spatial::Circle>(tiny->getCollisionObject()->getFirstShape());
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(1.0, circle->getRadius());

    level.load(propLevel);
    circle = std::dynamic_pointer_cast<const Spatial::Circle>(prop(1)->getCollisionObject()->getFirstShape());
    ASSERT_TRUE(circle);
    EXPECT_NEAR(std::hypot(22.0, 22.0), circle->getRadius(), 1e-9);
}

// setShapeList(nullptr) after addObject is ignored. The shape list stays big, and the mass is
// big's 1600 / 4096, about 0.39, its area counted in squares of 64 units at density 1.
TEST_F(PlainHoldableTest, TheShapeListCanBeReplacedOnlyBeforeTheBodyExists) {
    auto holdable = std::make_shared<PlainHoldable>();
    auto big = std::make_shared<Spatial::ShapeList>(Spatial::AlignedBox2D(40, 40, Vector2()), "big");
    big->setEntryText(0, "fixtureDef: < density: 1 category: {prop} mask: {wall prop} >");
    holdable->setShapeList(big);
    level.world->addObject(holdable, true);
    holdable->setShapeList(nullptr);
    EXPECT_EQ(big, holdable->getShapeList());
    EXPECT_NEAR(40.0 * 40.0 / (64.0 * 64.0), holdable->getBody()->getMass(), 1e-4);
}

}  // namespace
