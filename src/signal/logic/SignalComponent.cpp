#include "signal/logic/SignalComponent.h"

#include "gameworld/GameWorld.h"

namespace Project {
namespace TWSignal {

SignalComponent::SignalComponent() {}

SignalComponent::~SignalComponent() {}

Timing::Time SignalComponent::getWorldTime() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getTime() : Timing::Time();
}

}  // namespace TWSignal
}  // namespace Project
