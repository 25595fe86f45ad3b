#include "object/target/KeplerBody.h"

#include <memory>

#include "gameworld/GameWorld.h"
#include "object/target/KeplerBodyManager.h"

namespace Project {
namespace TWWeapon {

KeplerBody::KeplerBody() {
    KeplerBodyManager* manager = KeplerBodyManager::getInstance();
    if (!manager) {
        // The world holds the only strong reference, so the manager goes with
        // the level's objects and the next level's first body makes a new
        // one. Without a world nobody could keep it, so there is none.
        World::GameWorld* world = World::GameWorld::getInstance();
        if (!world) return;
        std::shared_ptr<KeplerBodyManager> created = std::make_shared<KeplerBodyManager>();
        world->addObject(created, true);
        KeplerBodyManager::setInstance(created);
        manager = created.get();
    }
    manager->addBody(this);
}

KeplerBody::~KeplerBody() {
    KeplerBodyManager* manager = KeplerBodyManager::getInstance();
    if (manager) manager->removeBody(this);
}

bool KeplerBody::isActive() const { return true; }

}  // namespace TWWeapon
}  // namespace Project
