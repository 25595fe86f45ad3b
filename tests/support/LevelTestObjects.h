#pragma once

// Stand-ins for level objects that tests put into headless levels
// (HeadlessLevel.h) through the level loader's factories: boxes with bodies
// of any kind, and a sender whose signal the test sets.

#include <box2d/b2_body.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalSender.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"
#include "level/map/MapObject.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/ParseContext.h"
#include "level/parser/SelfParsingObject.h"

namespace LevelTest {

// A box body placed at its map object's position when the level is built:
// static, kinematic (moving and turning at the velocities given) or dynamic
// (density 1, falling under the world's gravity).
class TestBox : public Project::TWMap::SelfParsingObject,
                public Project::Physics::PhysicsParent,
                public Project::World::WorldObject {
public:
    struct Setup {
        b2BodyType type = b2_dynamicBody;
        // Half width and half height, world units.
        double halfWidth = 16;
        double halfHeight = 16;
        std::uint16_t category = Project::Collision::CategoryProp;
        Project::Math::Vector2 velocity;
        // Radians per second.
        double angularVelocity = 0;
        bool allowSleep = false;
    };

    explicit TestBox(const Setup& setup) : setup(setup) {}

    void parse(Project::TWMap::ParseContext& context) override { position = context.mapObject->getPosition(); }

    void addedToWorld(Project::World::GameWorld& world) override {
        Project::Physics::BodyDef def;
        def.setType(setup.type).setPosition(position).setAllowSleep(setup.allowSleep);
        body = world.getPhysicsWorld().createBody(def);
        Project::Physics::FixtureDef fixture;
        fixture.setDensity(1).setFriction(0.6f);
        fixture.getFilter().categoryBits = setup.category;
        body->addShape(Project::Spatial::AlignedBox2D(2 * setup.halfWidth, 2 * setup.halfHeight, Project::Math::Vector2()),
                       fixture);
        body->setLinearVelocity(setup.velocity);
        body->setAngularVelocity(Project::Math::AngleDelta(setup.angularVelocity));
        addBody(body);
    }

    Project::Math::Vector2 position;
    std::shared_ptr<Project::Physics::PhysicsBody> body;

private:
    Setup setup;
};

// A sender whose signal is whatever the test sets.
class ScriptedSender : public Project::TWSignal::SignalSender,
                       public Project::TWMap::SelfParsingObject,
                       public Project::World::WorldObject {
public:
    bool isSignalOn() const override { return on; }
    bool on = false;
};

// A factory for the level loader that makes the class from the arguments.
template <typename T, typename... Args>
std::function<Project::TWMap::CreatedObject(const Project::Map::MapObject&)> makes(Args... args) {
    return [=](const Project::Map::MapObject&) { return Project::TWMap::makeCreatedObject(std::make_shared<T>(args...)); };
}

}  // namespace LevelTest
