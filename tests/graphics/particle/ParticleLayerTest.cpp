/*
 * Tests the particle system: BaseParticle motion and starting direction, ParticleLayer lifetimes,
 * per-list caps and list bookkeeping, PerimeterParticle travel around a shape, and the type, layer
 * and region records of the global particle manager. Particles reach a layer through a
 * ParticleListHandle found by list name or by type. Each layer.update advances the layer's own
 * clock, moves the particles, removes those whose death time has come and drops lists it finds
 * empty. The two helpers read a layer back through its iterators: the particle positions of one
 * list, and the list names in walking order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleTestSupport.h"
#include "graphics/particle/PerimeterParticle.h"

using namespace Project;
using ParticleTest::ms;
using ParticleTest::straightType;

namespace {

// Positions come out in the list's iteration order, which the tests below expect to match the
// order of adding.
std::vector<Math::Vector2> positions(const Particle::ParticleLayer& layer, const std::string& typeName) {
    std::vector<Math::Vector2> result;
    Iterator::Iterator<Particle::ParticleObject> it = layer.getParticles(typeName);
    while (it.hasNext()) result.push_back(it.next().getParticle()->getPosition());
    return result;
}

std::vector<std::string> listNames(const Particle::ParticleLayer& layer) {
    std::vector<std::string> names;
    Iterator::Iterator<std::string> it = layer.getListNames();
    while (it.hasNext()) names.push_back(it.next());
    return names;
}

TEST(BaseParticleTest, MovesByItsVelocityAndAcceleration) {
    Particle::ParticleLayer layer("fg");
    // From the results below, the numeric arguments act as speed, acceleration and life in
    // milliseconds.
    auto steady = straightType("steady", 10.0, 0.0, 5000);
    auto speeding = straightType("speeding", 10.0, 4.0, 5000);
    auto steadyParticle = std::make_shared<Particle::BaseParticle>(steady, Math::Vector2(1.0, 2.0));
    auto speedingParticle = std::make_shared<Particle::BaseParticle>(speeding, Math::Vector2(0.0, 0.0));
    layer.getParticleListFor(*steady).addParticle(steadyParticle);
    layer.getParticleListFor(*speeding).addParticle(speedingParticle);

    layer.update(ms(500));
    EXPECT_EQ(steadyParticle->getVelocity(), Math::Vector2(10.0, 0.0));
    // Speed 10 over 500 ms moves the particle 5 units, from x = 1 to x = 6, with y unchanged.
    EXPECT_EQ(steadyParticle->getPosition(), Math::Vector2(6.0, 2.0));
    // The velocity grows first, then carries the particle.
    EXPECT_EQ(speedingParticle->getVelocity(), Math::Vector2(12.0, 0.0));
    // Velocity 10 + 4 * 0.5 = 12 comes first, then 12 * 0.5 = 6 moves the particle from 0 to 6.
    EXPECT_EQ(speedingParticle->getPosition(), Math::Vector2(6.0, 0.0));
}

TEST(BaseParticleTest, GivenDirectionIsKeptWithoutSpread) {
    auto type = straightType("spark", 2.0, 0.0, 1000);
    // An angle of PI / 2 sends the speed of 2 straight along y, so x is 0 up to rounding.
    Particle::BaseParticle particle(type, Math::Vector2(), Math::Angle(Math::PI / 2));
    EXPECT_NEAR(particle.getVelocity().x(), 0.0, 1e-12);
    EXPECT_NEAR(particle.getVelocity().y(), 2.0, 1e-12);
}

TEST(ParticleLayerTest, ParticlesDieWhenTheClockReachesTheirDeath) {
    Particle::ParticleLayer layer("fg");
    auto type = straightType("spark", 0.0, 0.0, 1000);
    Particle::ParticleListHandle handle = layer.getParticleList("spark");
    handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(1, 0)));
    // The extra 0.5 halves this particle's life, so its 1000 ms end at a death at 500.
    handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(2, 0)), 0.5);
    layer.update(ms(300));
    // Born at clock 300, this particle dies at 1300.
    handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(3, 0)));
    ASSERT_EQ(positions(layer, "spark").size(), 3u);

    layer.update(ms(200));  // 500: the half-life particle's death
    EXPECT_EQ(positions(layer, "spark"), (std::vector<Math::Vector2>{{1, 0}, {3, 0}}));
    layer.update(ms(499));  // 999
    EXPECT_EQ(positions(layer, "spark").size(), 2u);
    layer.update(ms(1));  // 1000: the first dies, the one born at 300 lives on
    EXPECT_EQ(positions(layer, "spark"), (std::vector<Math::Vector2>{{3, 0}}));
    EXPECT_TRUE(layer.hasList("spark"));
    layer.update(ms(300));  // 1300: the last particle dies and its list goes at once
    EXPECT_FALSE(layer.hasList("spark"));
    // Asking for the particles of a dropped list gives an empty iterator.
    EXPECT_FALSE(layer.getParticles("spark").hasNext());
}

TEST(ParticleLayerTest, AListStopsTakingParticlesAtItsCap) {
    // A chain of hundreds of explosions adds far more than a list keeps.
    Particle::ParticleLayer layer("fg");
    auto type = straightType("spark", 0.0, 0.0, 1000);
    Particle::ParticleListHandle handle = layer.getParticleList("spark");
    const std::uint32_t cap = Particle::ParticleListHandle::maxParticlesPerList;
    for (std::uint32_t i = 0; i < cap + 100; ++i) {
        handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(static_cast<double>(i), 0)));
    }
    // Particles past the cap are refused rather than swapped in: the last one kept is the one at x
    // = cap - 1.
    EXPECT_EQ(cap, positions(layer, "spark").size());
    EXPECT_EQ(Math::Vector2(static_cast<double>(cap - 1), 0), positions(layer, "spark").back());
    // Room made by dying particles takes new ones again.
    layer.update(ms(1000));
    // The handle is fetched again because the update that empties a list drops it, leaving an
    // older handle invalid, as the handle test below shows.
    handle = layer.getParticleList("spark");
    handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(-1, 0)));
    EXPECT_EQ(positions(layer, "spark"), (std::vector<Math::Vector2>{{-1, 0}}));
}

TEST(ParticleLayerTest, AgeFractionRunsOverTheLifeInTheLayersClock) {
    Particle::ParticleLayer layer("bg");
    // The clock is moved to 250 first so that the birth time below comes from the layer.
    layer.update(ms(250));
    auto type = straightType("smoke", 0.0, 0.0, 1000);
    // The birth is read from the layer's clock and 2.0 scales the life: 1000 * 2 = 2000 ms, so the
    // death falls at 250 + 2000 = 2250.
    Particle::ParticleObject object(std::make_shared<Particle::BaseParticle>(type, Math::Vector2()), layer, 2.0);
    EXPECT_EQ(object.getBirth().getMilliseconds(), 250);
    EXPECT_EQ(object.getDeath().getMilliseconds(), 2250);
    // At 1250 the particle has lived 1000 of its 2000 ms, half of its life.
    EXPECT_DOUBLE_EQ(object.getAgeFraction(ms(1250)), 0.5);

    // A particle given no life at all is spent at once rather than dividing
    // by zero.
    auto instant = straightType("flash", 0.0, 0.0, 0);
    Particle::ParticleObject flash(std::make_shared<Particle::BaseParticle>(instant, Math::Vector2()), layer, 1.0);
    EXPECT_EQ(flash.getAgeFraction(ms(250)), 1.0);
}

TEST(ParticleLayerTest, ListsAreMadeOnDemandAndWalkedInNameOrder) {
    Particle::ParticleLayer layer("fg");
    auto type = straightType("b", 0.0, 0.0, 1000);
    layer.getParticleList("b").addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2()));
    layer.getParticleList("a").addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2()));
    // Asking for a list by name creates it even when nothing is added, so "c" is listed while
    // still empty.
    layer.getParticleList("c");
    EXPECT_EQ(listNames(layer), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(layer.getParticles("missing").hasNext());

    // The empty list goes at the next update, the others stay.
    layer.update(ms(10));
    EXPECT_EQ(listNames(layer), (std::vector<std::string>{"a", "b"}));

    // Emptied lists stay until an update finds them empty.
    layer.clearLists();
    EXPECT_EQ(listNames(layer), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(layer.getParticles("a").hasNext());
    layer.update(ms(10));
    EXPECT_TRUE(listNames(layer).empty());
}

TEST(ParticleListHandleTest, AHandleToADroppedListAddsNothing) {
    Particle::ParticleLayer layer("fg");
    auto type = straightType("spark", 0.0, 0.0, 100);
    Particle::ParticleListHandle handle = layer.getParticleList("spark");
    // A null particle adds nothing, so the list stays empty.
    handle.addParticle(std::shared_ptr<Particle::BaseParticle>());
    EXPECT_FALSE(layer.getParticles("spark").hasNext());

    layer.update(ms(10));  // the empty list is dropped
    // Once its list is dropped the handle is invalid, and adding through it does not bring the
    // list back.
    EXPECT_FALSE(handle.isValid());
    handle.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2()));
    EXPECT_FALSE(layer.hasList("spark"));

    // A default-made handle is invalid from the start, and adding through it does nothing.
    Particle::ParticleListHandle none;
    none.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2()));
    EXPECT_FALSE(none.isValid());
}

std::shared_ptr<Spatial::ShapeList> unitSquareList() {
    auto list = std::make_shared<Spatial::ShapeList>("test/square");
    Spatial::ConvexPolygon2D square;
    square.appendVertex(Math::Vector2(0, 0));
    square.appendVertex(Math::Vector2(1, 0));
    square.appendVertex(Math::Vector2(1, 1));
    square.appendVertex(Math::Vector2(0, 1));
    list->addShape(square, "outline");
    return list;
}

TEST(PerimeterParticleTest, RunsOnceAroundItsShapeOverItsLife) {
    Particle::ParticleLayer layer("fg");
    auto type = straightType("flame", 0.0, 0.0, 1000);
    auto list = unitSquareList();
    // From the results below, the particle follows the square relative to its start at (5, 5).
    auto particle = std::make_shared<Particle::PerimeterParticle>(type, Math::Vector2(5, 5));
    particle->setShapeFromList(*list);
    ASSERT_TRUE(particle->hasShape());
    layer.getParticleListFor(*type).addParticle(particle);

    layer.update(ms(500));
    // Half the life covers half of the perimeter of 4, two edges: from (0, 0) through (1, 0) to
    // (1, 1), which is (6, 6) after the offset.
    EXPECT_EQ(particle->getPosition(), Math::Vector2(6, 6));
    layer.update(ms(125));
    // Another 125 ms is an eighth of the life, 0.5 units along the edge from (1, 1) towards (0,
    // 1), giving (5.5, 6).
    EXPECT_EQ(particle->getPosition(), Math::Vector2(5.5, 6));
}

TEST(PerimeterParticleTest, WithoutAShapeItIsAPlainParticle) {
    Particle::ParticleLayer layer("fg");
    auto type = straightType("flame", 4.0, 0.0, 1000);
    auto particle = std::make_shared<Particle::PerimeterParticle>(type, Math::Vector2(5, 5));
    particle->setShapeFromList(Spatial::ShapeList("test/empty"));
    // A list holding no shapes leaves the particle without a shape.
    EXPECT_FALSE(particle->hasShape());
    layer.getParticleListFor(*type).addParticle(particle);
    layer.update(ms(500));
    // With no shape the particle moves by speed alone: 4 * 0.5 = 2, from x = 5 to 7.
    EXPECT_EQ(particle->getPosition(), Math::Vector2(7, 5));

    // An empty list leaves a shape taken earlier in place.
    particle->setShapeFromList(*unitSquareList());
    particle->setShapeFromList(Spatial::ShapeList("test/empty"));
    EXPECT_TRUE(particle->hasShape());
}

TEST(GlobalParticleManagerTest, KeepsTheFirstTypeAndLayerOfAName) {
    ParticleTest::ManagerScope manager;
    auto first = straightType("ember", 1.0, 0.0, 100);
    auto second = straightType("ember", 2.0, 0.0, 100);
    EXPECT_TRUE(manager->addParticleType(first));
    // A second type under a name already taken is refused, as is a null type; the first one stays.
    EXPECT_FALSE(manager->addParticleType(second));
    EXPECT_FALSE(manager->addParticleType(std::shared_ptr<Particle::BaseParticleType>()));
    EXPECT_EQ(manager->getParticleType("ember"), first);
    // An unknown name gives an empty pointer.
    EXPECT_FALSE(manager->getParticleType("smoke"));

    EXPECT_TRUE(manager->addParticleLayer("fg"));
    EXPECT_TRUE(manager->addParticleLayer("bg"));
    auto fg = manager->getParticleLayer("fg");
    // Adding "fg" again is refused and leaves the first layer in place.
    EXPECT_FALSE(manager->addParticleLayer("fg"));
    EXPECT_EQ(manager->getParticleLayer("fg"), fg);
    EXPECT_FALSE(manager->getParticleLayer("mid"));

    std::vector<std::string> names;
    Iterator::Iterator<std::shared_ptr<Particle::ParticleLayer>> layers = manager->getLayers();
    while (layers.hasNext()) names.push_back(layers.next()->getName());
    // Layers come back in name order, so "bg" comes first although it was added second.
    EXPECT_EQ(names, (std::vector<std::string>{"bg", "fg"}));

    fg->getParticleListFor(*first).addParticle(std::make_shared<Particle::BaseParticle>(first, Math::Vector2()));
    // Clearing all layers empties the lists of every layer, fg included.
    manager->clearAllLayers();
    EXPECT_FALSE(fg->getParticles("ember").hasNext());
}

TEST(GlobalParticleManagerTest, RegionLimitsWhereEffectsSpawn) {
    ParticleTest::ManagerScope manager;
    Spatial::Circle farAway(Math::Vector2(1000, 1000), 5);
    // With no region set, every point and every shape counts as inside, however far away.
    EXPECT_TRUE(manager->isPointInRegion(Math::Vector2(-1e9, 1e9)));
    EXPECT_TRUE(manager->isShapeInRegion(farAway));

    manager->setRegion(std::make_shared<Spatial::AlignedBox2D>(Math::Vector2(0, 0), Math::Vector2(100, 50)));
    // The box edge counts as inside: (100, 50) is in, while one unit further, x = 101, is out.
    EXPECT_TRUE(manager->isPointInRegion(Math::Vector2(100, 50)));
    EXPECT_FALSE(manager->isPointInRegion(Math::Vector2(101, 50)));
    EXPECT_FALSE(manager->isShapeInRegion(farAway));
    // A circle centred outside the box still counts when it overlaps: x = 104 - 5 = 99 reaches
    // into it.
    EXPECT_TRUE(manager->isShapeInRegion(Spatial::Circle(Math::Vector2(104, 25), 5)));

    // Setting an empty region lifts the limit again.
    manager->setRegion(std::shared_ptr<const Spatial::SpatialObject2D>());
    EXPECT_TRUE(manager->isShapeInRegion(farAway));
}

}  // namespace
