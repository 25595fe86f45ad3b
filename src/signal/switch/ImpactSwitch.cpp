/*
 * A struck switch that flips its state and plays the new state's sound on each accepted impact,
 * accepting an impact only while the switch accepts use.
 */
#include "signal/switch/ImpactSwitch.h"

namespace Project {
namespace TWObject {

ImpactSwitch::ImpactSwitch() : StruckSwitch("object/switch/impact"), sounds("switch/impact") {}

ImpactSwitch::~ImpactSwitch() {}

bool ImpactSwitch::acceptsImpact(std::weak_ptr<Physics::PhysicsBody>) { return acceptsUse(); }

void ImpactSwitch::impact(std::weak_ptr<Physics::PhysicsBody> body) {
    if (!acceptsImpact(body)) return;
    setOn(!isOn());
    playSwitchSound(isOn());
}

void ImpactSwitch::playSwitchSound(bool on) { sounds.play(on, getPosition()); }

}  // namespace TWObject
}  // namespace Project
