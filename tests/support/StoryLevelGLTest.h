#pragma once

// A story level in the real game under a display, started as the entry
// point starts the game, then loaded and running; the player's helpers
// (mouse, buttons, frames read back) and a count of the level's end come
// with it.

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/math/Vector2.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerPhysicsObject.h"
#include "support/LevelFinishCounter.h"

class StoryLevelGLTest : public PlayerGameGLTest {
protected:
    // levelPath is relative to data/.
    StoryLevelGLTest(const std::string& homePrefix, const std::string& levelPath)
        : PlayerGameGLTest(homePrefix), levelPath(levelPath) {}

    void SetUp() override {
        PlayerGameGLTest::SetUp();
        if (HasFatalFailure()) return;
        events->addTriggerObserver(Project::Event::LevelFinishedTrigger, finished);
        ASSERT_TRUE(game->loadLevel(levelPath));
        game->start();
    }

    // Frames until the world has run that many steps.
    void runToStep(int steps) {
        while (static_cast<int>(game->getWorld()->getTime().getMilliseconds()) < steps * 17) frames(1);
    }

    // The owners of the world's bodies, one entry per body, for a test to
    // find the level's objects by their class.
    std::vector<Project::Physics::PhysicsParent*> bodyParents() const {
        std::vector<Project::Physics::PhysicsParent*> parents;
        b2World* world = game->getWorld()->getPhysicsWorld().getB2World();
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            Project::Physics::PhysicsBody* wrapper = Project::Physics::physicsBodyOf(body);
            if (wrapper && wrapper->getParent()) parents.push_back(wrapper->getParent());
        }
        return parents;
    }

    // Every object of the class that holds a body in the world, once each.
    template <typename T>
    std::vector<T*> withBodies() const {
        std::vector<T*> found;
        for (Project::Physics::PhysicsParent* parent : bodyParents()) {
            T* object = dynamic_cast<T*>(parent);
            if (object && std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
        }
        return found;
    }

    Project::Math::Vector2 playerPosition() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    }

    // Holds the right arrow until the player is at least at x (at most
    // maxFrames frames), then lets go.
    void runRightTo(double x, int maxFrames) {
        key(SDLK_RIGHT, true);
        for (int i = 0; i < maxFrames && playerPosition().x() < x; ++i) frames(1);
        key(SDLK_RIGHT, false);
    }

    // Frames until the level has sent its end trigger (at most maxFrames).
    bool runUntilFinished(int maxFrames) {
        for (int i = 0; i < maxFrames && finished->count == 0; ++i) frames(1);
        return finished->count > 0;
    }

    std::string levelPath;
    // The level's end triggers so far.
    std::shared_ptr<LevelFinishCounter> finished = std::make_shared<LevelFinishCounter>();
};
