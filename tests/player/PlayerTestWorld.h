#pragma once

// A small world for the player's tests: the game's own settings (data/
// config.ini) and shape lists, an event handler, an input manager whose
// player slot the test scripts, a game world and the player manager, all
// registered as their singletons for the test's life. Steps run the phases
// as the game loop does, 17 ms each.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/Enabler.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/input/GameInputState.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "level/parser/StaticWallTypes.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"

namespace PlayerTest {

using namespace Project;
using Math::Vector2;

const Timing::Time stepTime(17);

// Counts the player's jump and landing triggers.
class TriggerCounter : public Event::TriggerObserver {
public:
    void onTrigger(Event::TriggerType trigger) override {
        if (trigger == Event::PlayerJumpedTrigger) ++jumps;
        if (trigger == Event::PlayerLandedTrigger) ++landings;
    }
    int jumps = 0;
    int landings = 0;
};

// Keeps every event of the class E dispatched while it lives.
template <typename E>
class EventLog : public Event::Enabler {
public:
    EventLog() { addObserver(std::make_shared<Event::MethodObserver<EventLog<E>, E>>(this, &EventLog<E>::onEvent)); }
    void onEvent(const std::shared_ptr<const E>& event) { events.push_back(event); }
    std::vector<std::shared_ptr<const E>> events;
};

class PlayerWorld {
public:
    PlayerWorld()
        : settings(std::make_shared<Setting::SettingManager>(std::string(PROJECT_DATA_DIR) + "/config.ini")),
          events(std::make_shared<Event::GlobalEventHandler>()),
          resources(std::make_shared<Resource::GlobalResourceManager>()),
          input(std::make_shared<Input::GlobalInputManager>()),
          triggers(std::make_shared<TriggerCounter>()) {
        Setting::SettingManager::setInstance(settings);
        Event::GlobalEventHandler::setInstance(events);
        Resource::GlobalResourceManager::setInstance(resources);
        Input::GlobalInputManager::setInstance(input);
        Spatial::ShapeList::registerResourceType();
        resources->getResourceMap(Resource::shapeListType)->loadList(std::string(PROJECT_DATA_DIR) + "/shapes.shd", false);
        events->addTriggerObserver(Event::PlayerJumpedTrigger, triggers);
        events->addTriggerObserver(Event::PlayerLandedTrigger, triggers);
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
        manager = std::make_shared<TWPlayer::GlobalPlayerManager>();
        TWPlayer::GlobalPlayerManager::setInstance(manager);
    }

    ~PlayerWorld() {
        manager.reset();
        world.reset();
        input.reset();
        resources.reset();
        events.reset();
        settings.reset();
    }

    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }

    // A static wall of the kind (StaticWallTypes.h), as the level loader
    // makes them.
    void addWall(const Spatial::SpatialObject2D& shape, int wallType = 0) {
        Physics::FixtureDef def;
        def.setFriction(TWMap::wallFriction(wallType));
        def.getFilter() = TWMap::wallFilter(wallType);
        world->addStaticShape(shape, def);
    }

    void spawnAt(const Vector2& start) {
        world->setMarker("playerStart", start);
        manager->spawnPlayer(*world);
    }

    // The scripted state of the player's input slot for the next steps.
    void hold(int action, bool down) { wanted[action] = down; }

    // One world step as the game loop runs it. afterForces, when given, runs
    // between phase 2 and the physics step.
    template <typename F>
    void step(F afterForces) {
        for (int action = 0; action < Input::gameActionCount; ++action) inputState.setDown(action, wanted[action]);
        input->getMapper(0)->setState(inputState);
        world->runPhase(World::ControlPhase, stepTime);
        world->runPhase(World::ActionStatePhase, stepTime);
        world->runPhase(World::ForcePhase, stepTime);
        afterForces();
        world->stepPhysics(stepTime);
        world->runPhase(World::AfterPhysicsPhase, stepTime);
        world->runPhase(World::LogicPhase, stepTime);
        world->runPhase(World::LightPhase, stepTime);
        world->advanceTime(stepTime);
        manager->getPlayerControl()->getLookReplay().advanceStep();
    }
    void step() {
        step([] {});
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) step();
    }

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics() const { return manager->getPlayerPhysicsObject(); }
    std::shared_ptr<TWPlayer::PlayerControl> control() const { return manager->getPlayerControl(); }
    std::shared_ptr<TWPlayer::PlayerState> state() const { return manager->getPlayerState(); }
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons() const { return manager->getPlayerWeaponState(); }
    Vector2 position() const { return physics()->getPosition(); }
    Vector2 velocity() const { return physics()->getBody()->getLinearVelocity(); }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Input::GlobalInputManager> input;
    std::shared_ptr<TriggerCounter> triggers;
    std::shared_ptr<World::GameWorld> world;
    std::shared_ptr<TWPlayer::GlobalPlayerManager> manager;

private:
    bool wanted[Input::gameActionCount] = {};
    Input::GameInputState inputState;
};

// A world with the game's own figure and resource lists, for a test that
// runs in data/ (GameFolderTest): the types the lists need are registered
// first, since the resource manager makes its maps by the types registered,
// and the player's parts are made again, since parts made before the figure
// was loaded knew none of it. A floor runs under the origin, the player
// stands on it at (0, 31).
inline std::unique_ptr<PlayerWorld> makeWorldWithGameFigure() {
    Animation::registerAnimationResourceTypes();
    Texture::SpriteResourceMap::registerResourceType();
    std::unique_ptr<PlayerWorld> w(new PlayerWorld());
    w->resources->loadStartupLists(*w->settings);
    w->manager->createPlayerParts();
    w->addWall(Spatial::AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
    w->spawnAt(Vector2(0, 31));
    return w;
}

}  // namespace PlayerTest
