/*
 * Lets a carried switch be flipped by impacts: parse decides whether it is the hollow look, and
 * each impact that the switch accepts toggles its state and plays the new state's sound through
 * its own sound set at the switch's position.
 */
#include "signal/switch/ImpactSwitchHoldable.h"

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

ImpactSwitchHoldable::ImpactSwitchHoldable() : hollow(false), sounds("switch/impact") {}

ImpactSwitchHoldable::~ImpactSwitchHoldable() {}

void ImpactSwitchHoldable::parse(TWMap::ParseContext& context) {
    const std::shared_ptr<Map::ObjectType>& type = context.mapObject->getObjectType();
    // Only the exact type name "ImpactSwitchHoldableHollow" makes it hollow; a derived type name
    // or a missing type gives the normal look.
    hollow = type && type->getName() == "ImpactSwitchHoldableHollow";
    BaseSymbolSwitchHoldable::parse(context);
}

// The struck body is ignored, so only the switch type and current state decide whether an impact
// counts.
bool ImpactSwitchHoldable::acceptsImpact(std::weak_ptr<Physics::PhysicsBody>) { return acceptsUse(); }

void ImpactSwitchHoldable::impact(std::weak_ptr<Physics::PhysicsBody>) {
    // Checked again here, so a call without acceptsImpact still leaves a permanent or button
    // switch that is already on unchanged.
    if (!acceptsUse()) return;
    setOn(!isOn());
    sounds.play(isOn(), getPosition());
}

}  // namespace TWObject
}  // namespace Project
