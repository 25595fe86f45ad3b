#include "signal/logic/SignalComponent.h"

#include "gameworld/GameWorld.h"

namespace Project {
namespace TWSignal {

SignalComponent::SignalComponent() {}

// The output, a base of this object, dies before the input: no change
// reported in between may reach it.
SignalComponent::~SignalComponent() { setDerivedOutput(nullptr); }

void SignalComponent::deriveOutputFromInput() {
    setDerivedOutput(this);
    setReportsChanges(true);
}

Timing::Time SignalComponent::getWorldTime() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getTime() : Timing::Time();
}

}  // namespace TWSignal
}  // namespace Project
