// The game world's half beyond its phases: the Box2D world with its one
// static body, the collision space, the settings it applies, the renderables
// with their visibility pass, and the order in which it all goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/WorldObject.h"
#include "foundation/math/Transform2D.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderableBoundingObject.h"
#include "graphics/texture/Sprite.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Spatial::AlignedBox2D;
using Project::Timing::Time;
using Project::World::GameWorld;
using Project::World::PhaseContext;
using Project::World::WorldObject;

namespace {

// A renderable that only says who it is; these tests never draw.
class NamedRenderable : public Render::BaseRenderable {
public:
    explicit NamedRenderable(std::string name) : name(std::move(name)) {}
    void render(Render::RenderingInterface&) override {}
    std::string name;
};

// A sprite that says who it is, for the renderables that move.
class NamedSprite : public Render::CustomSpriteRenderable {
public:
    NamedSprite(std::string name, const std::shared_ptr<const Texture::Sprite>& sprite)
        : CustomSpriteRenderable(sprite), name(std::move(name)) {}
    std::string name;
};

// The names filed in the render layer, in filing order.
std::vector<std::string> submitted(const Render::RenderLayerRegistry& registry) {
    std::vector<std::string> names;
    for (const auto& entry : registry.getLayer(Render::RenderState::renderLayer)) {
        if (auto* sprite = dynamic_cast<NamedSprite*>(entry.second.get())) {
            names.push_back(sprite->name);
        } else {
            names.push_back(static_cast<NamedRenderable*>(entry.second.get())->name);
        }
    }
    return names;
}

// A box crate: a dynamic body made when it joins the world, a push to the
// right before each physics step (phase 2), the position read after it
// (phase 3), and an activation area in the collision space.
class Crate : public WorldObject {
public:
    Crate(const Vector2& start, bool* diedSafely) : start(start), diedSafely(diedSafely) {}
    ~Crate() override {
        // The world went first: the body wrapper is already inert, and
        // releasing it and the area below touches no freed memory.
        if (diedSafely) *diedSafely = body && !body->isValid() && body->getB2Body() == nullptr;
    }

    bool inPhase2() const override { return true; }
    bool inPhase3() const override { return true; }

    void addedToWorld(GameWorld& world) override {
        Physics::BodyDef def;
        def.setType(b2_dynamicBody).setPosition(start);
        body = world.getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.setDensity(1);
        body->addShape(AlignedBox2D(32, 32, Vector2()), fixture);
        area = std::make_shared<Collision::ListCollisionObject>(Collision::layerSetOf(Collision::ActivationLayer));
        area->addShapeCopy(AlignedBox2D(40, 40, start), Vector2());
        world.getCollisionManager().addObject(area);
    }
    void updatePhase2(PhaseContext&) override { body->applyForceToCenter(Vector2(push, 0)); }
    void updatePhase3(PhaseContext&) override { seen.push_back(body->getPosition()); }

    Vector2 start;
    bool* diedSafely;
    double push = 0;
    std::shared_ptr<Physics::PhysicsBody> body;
    std::shared_ptr<Collision::ListCollisionObject> area;
    std::vector<Vector2> seen;
};

class GameWorldPhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>("");
        Setting::SettingManager::setInstance(settings);
    }

    void makeWorld() {
        world = std::make_shared<GameWorld>();
        GameWorld::setInstance(world);
    }

    // The game loop's order for one fixed step.
    void step(const Time& time) { world->runFixedStep(time, time); }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<GameWorld> world;
};

TEST_F(GameWorldPhysicsTest, CrateFallsOntoTheStaticFloorAndStaysThere) {
    settings->set("physics.gravityAccel", Setting::SettingValue(-640.0));
    makeWorld();
    EXPECT_EQ(world->getPhysicsWorld().getB2World()->GetGravity().y, -10.0f);
    world->addStaticShape(AlignedBox2D(Vector2(-512, -64), Vector2(512, 0)), Physics::FixtureDef());
    auto crate = std::make_shared<Crate>(Vector2(0, 200), nullptr);
    ASSERT_TRUE(world->addObject(crate, true));

    for (int i = 0; i < 180; ++i) step(Time(17));
    ASSERT_EQ(crate->seen.size(), 180u);
    // Resting on the floor: its centre half its size above it (Box2D keeps
    // a skin of about one centimetre in physics units).
    EXPECT_NEAR(crate->body->getPosition().y(), 16, 1.0);
    EXPECT_NEAR(crate->body->getPosition().x(), 0, 0.01);
    EXPECT_EQ(world->getStepCount(), 180u);

    // Phase 2 pushes before the step, phase 3 sees the result.
    crate->push = 100;
    step(Time(17));
    EXPECT_GT(crate->seen.back().x(), 0);
}

TEST_F(GameWorldPhysicsTest, ClearGivesANewWorldAndANewStaticBody) {
    makeWorld();
    world->addStaticShape(AlignedBox2D(Vector2(0, 0), Vector2(64, 64)), Physics::FixtureDef());
    std::shared_ptr<Physics::PhysicsBody> first = world->getStaticBody();
    ASSERT_TRUE(first && first->isValid());
    world->addStaticShape(AlignedBox2D(Vector2(64, 0), Vector2(128, 64)), Physics::FixtureDef());
    EXPECT_EQ(world->getStaticBody(), first);  // every wall on one body
    EXPECT_EQ(first->getB2Body()->GetFixtureList()->GetNext() != nullptr, true);

    world->clear();
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(first->getB2Body(), nullptr);
    world->addStaticShape(AlignedBox2D(Vector2(0, 0), Vector2(64, 64)), Physics::FixtureDef());
    ASSERT_TRUE(world->getStaticBody());
    EXPECT_NE(world->getStaticBody(), first);
    EXPECT_TRUE(world->getStaticBody()->isValid());
    first.reset();  // an inert wrapper destroys nothing
    EXPECT_EQ(world->getPhysicsWorld().getB2World()->GetBodyCount(), 1);
}

TEST_F(GameWorldPhysicsTest, SettingsAreReadAgainAtEveryReset) {
    settings->set("render.physics.drawShapes", Setting::SettingValue(1));
    settings->set("render.physics.drawJoints", Setting::SettingValue(1));
    settings->set("render.physics.drawAABBs", Setting::SettingValue(0));
    makeWorld();
    EXPECT_EQ(world->getDebugDraw().GetFlags(), 3u);
    EXPECT_EQ(world->getPhysicsWorld().getB2World()->GetGravity().y, 0.0f);

    settings->set("render.physics.drawCOMs", Setting::SettingValue(1));
    settings->set("physics.gravityAccel", Setting::SettingValue(128.0));
    world->clear();
    EXPECT_EQ(world->getDebugDraw().GetFlags(), 19u);
    EXPECT_EQ(world->getPhysicsWorld().getB2World()->GetGravity().y, 2.0f);
}

TEST_F(GameWorldPhysicsTest, CollisionSpaceHasFourTreeLayers) {
    makeWorld();
    for (Collision::CollisionLayer layer : {Collision::ActivationLayer, Collision::RenderableBoundsLayer,
                                            Collision::FireLayer, Collision::PlatformDenialLayer}) {
        EXPECT_TRUE(world->getCollisionManager().hasLayer(layer));
    }
    EXPECT_FALSE(world->getCollisionManager().hasLayer(static_cast<Collision::CollisionLayer>(4)));
}

TEST_F(GameWorldPhysicsTest, OnlyBoundedRenderablesInViewAreOffered) {
    makeWorld();
    Spatial::ShapeList outline("outline");
    outline.addShape(AlignedBox2D(20, 20, Vector2()), "box");
    auto inView = std::make_shared<NamedRenderable>("inView");
    auto outside = std::make_shared<NamedRenderable>("outside");
    auto listed = std::make_shared<NamedRenderable>("listed");
    ASSERT_TRUE(world->addBoundedRenderable(inView, false, outline, Vector2(50, 0)));
    ASSERT_TRUE(world->addBoundedRenderable(outside, false, outline, Vector2(1000, 0)));
    world->addRenderable(listed, false);

    Render::RenderLayerRegistry registry;
    registry.setLayerObjects(std::make_shared<AlignedBox2D>(200, 200, Vector2()));
    world->submitRenderables(registry);
    EXPECT_EQ(submitted(registry), (std::vector<std::string>{"inView", "listed"}));

    // Without a layer object every bounded renderable is offered; the render
    // list comes after them.
    registry.clearLayers();
    registry.clearLayerObjects();
    world->submitRenderables(registry);
    std::vector<std::string> all = submitted(registry);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back(), "listed");

    // A hidden renderable is found but not filed.
    registry.clearLayers();
    inView->getRenderState().setVisible(false);
    world->submitRenderables(registry);
    EXPECT_EQ(submitted(registry).size(), 2u);
}

TEST_F(GameWorldPhysicsTest, ListedRenderablesFollowTheirBoundsAndKeepTheirPlace) {
    makeWorld();
    auto image = std::make_shared<Texture::Sprite>("crate");
    image->setTextureWidth(32);
    image->setTextureHeight(16);
    auto first = std::make_shared<NamedRenderable>("first");
    auto crate = std::make_shared<NamedSprite>("crate", image);
    auto last = std::make_shared<NamedRenderable>("last");
    world->addRenderable(first, false);
    auto bounds = std::make_shared<Render::RenderableBoundingObject>(crate);
    crate->setBounds(bounds);
    world->addListedRenderable(bounds, false);
    world->addRenderable(last, false);
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 1u);

    Render::RenderLayerRegistry registry;
    registry.setLayerObjects(std::make_shared<AlignedBox2D>(200, 200, Vector2()));
    auto offered = [&]() {
        registry.clearLayers();
        world->submitRenderables(registry);
        return submitted(registry);
    };
    const std::vector<std::string> withCrate{"first", "crate", "last"};
    const std::vector<std::string> withoutCrate{"first", "last"};
    // In view it is offered in its place among the render list's entries,
    // whatever the other entries' depths would make of the order.
    EXPECT_EQ(offered(), withCrate);

    // Across the view's edge, in both directions, it is offered exactly when
    // it would call itself visible (the drawing margin beyond the edge
    // included), however far it jumped since the last frame.
    for (double x : {300.0, 140.0, 120.0, 118.0, 116.5, 114.0, 110.0, 100.0, 5000.0, 90.0, 116.0, 117.0, 130.0}) {
        crate->setOrigin(Vector2(x, 0));
        const bool visible = crate->isVisible(registry.getInterface());
        EXPECT_EQ(offered(), visible ? withCrate : withoutCrate) << x;
    }
    // Turned or scaled, its bounds follow the sprite: a long crate far to
    // the side reaches into the view only when turned towards it.
    crate->setOrigin(Vector2(0, 160));
    int visibleTurns = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Math::Transform2D stretch;
        stretch.setUniformGlobalScale(4.0);
        stretch.setRotation(Math::Angle(quarter * Math::PI / 2));
        crate->setTransform(stretch);
        const bool visible = crate->isVisible(registry.getInterface());
        visibleTurns += visible ? 1 : 0;
        EXPECT_EQ(offered(), visible ? withCrate : withoutCrate) << quarter;
    }
    EXPECT_GT(visibleTurns, 0);
    EXPECT_LT(visibleTurns, 4);

    // Back where it started, it is the same renderable in the same state:
    // leaving the view changed nothing of it.
    crate->setTransform(Math::Transform2D());
    crate->setOrigin(Vector2(5000, 5000));
    EXPECT_EQ(offered(), withoutCrate);
    crate->setOrigin(Vector2());
    EXPECT_EQ(offered(), withCrate);
    EXPECT_EQ(crate->getOrigin(), Vector2());
    EXPECT_TRUE(crate->getSpriteInstance().getTransform() == Math::Transform2D());

    // A dead listed renderable leaves the collision space and the order.
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 1u);
    crate->setBounds(nullptr);
    bounds.reset();
    crate.reset();
    EXPECT_EQ(offered(), withoutCrate);
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 0u);
    // Also one that dies out of view, never found by a pass, goes within a
    // few frames, however many died with it.
    for (int i = 0; i < 10; ++i) {
        auto gone = std::make_shared<NamedSprite>("gone", image);
        auto goneBounds = std::make_shared<Render::RenderableBoundingObject>(gone);
        gone->setBounds(goneBounds);
        gone->setOrigin(Vector2(5000, 5000 + 100 * i));
        world->addListedRenderable(goneBounds, false);
    }
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 10u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(offered(), withoutCrate);
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 0u);
    world->addListedRenderable(nullptr, false);
    world->addListedRenderable(std::make_shared<Render::RenderableBoundingObject>(std::weak_ptr<Render::Renderable>()),
                               false);
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 0u);
}

TEST_F(GameWorldPhysicsTest, KeptRenderablesOutliveTheirCreatorsOthersGoLazily) {
    makeWorld();
    Spatial::ShapeList outline(AlignedBox2D(10, 10, Vector2()), "outline");
    auto kept = std::make_shared<NamedRenderable>("kept");
    auto loose = std::make_shared<NamedRenderable>("loose");
    auto keptBounded = std::make_shared<NamedRenderable>("keptBounded");
    auto looseBounded = std::make_shared<NamedRenderable>("looseBounded");
    world->addRenderable(kept, true);
    world->addRenderable(loose, false);
    world->addBoundedRenderable(keptBounded, true, outline, Vector2());
    world->addBoundedRenderable(looseBounded, false, outline, Vector2());
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 2u);
    std::weak_ptr<NamedRenderable> watchKept = kept;
    kept.reset();
    loose.reset();
    keptBounded.reset();
    looseBounded.reset();

    Render::RenderLayerRegistry registry;
    world->submitRenderables(registry);
    std::vector<std::string> names = submitted(registry);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "keptBounded"}));
    // The dead renderable's bounding object left the collision space.
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 1u);

    // Dead or empty inputs are ignored.
    world->addRenderable(std::weak_ptr<Render::Renderable>(), true);
    world->addRenderableBoundingObject(nullptr, true);
    world->addRenderableBoundingObject(
        std::make_shared<Render::RenderableBoundingObject>(std::weak_ptr<Render::Renderable>()), true);
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 1u);

    registry.clearLayers();
    world->clear();
    EXPECT_TRUE(watchKept.expired());
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 0u);
    world->submitRenderables(registry);
    EXPECT_TRUE(registry.getLayer(Render::RenderState::renderLayer).empty());
}

TEST_F(GameWorldPhysicsTest, ObjectsOutlivingTheWorldFindInertWrappers) {
    makeWorld();
    bool diedSafely = false;
    auto held = std::make_shared<Crate>(Vector2(0, 0), nullptr);
    ASSERT_TRUE(world->addObject(held, true));
    ASSERT_TRUE(world->addObject(std::make_shared<Crate>(Vector2(100, 0), &diedSafely), true));
    EXPECT_EQ(world->getCollisionManager().getObjectCount(), 2u);

    // The world goes with its physics and collision space before the objects
    // it keeps; the one kept elsewhere outlives it.
    world.reset();
    EXPECT_TRUE(diedSafely);
    EXPECT_FALSE(held->body->isValid());
    EXPECT_EQ(held->body->getB2Body(), nullptr);
    EXPECT_EQ(held->body->getPosition(), Vector2());
    held->area->addShapeCopy(AlignedBox2D(5, 5, Vector2()), Vector2());
    held.reset();
}

}  // namespace
