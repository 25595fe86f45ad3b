/*
 * A carryable switch that zapper hits toggle. Parsing picks a solid or hollow look from the map
 * object's type name, then runs the holdable base parse. Both zap methods are gated by acceptsUse.
 */
#include "signal/switch/ZapSwitchHoldable.h"

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

ZapSwitchHoldable::ZapSwitchHoldable() : hollow(false) {}

ZapSwitchHoldable::~ZapSwitchHoldable() {}

void ZapSwitchHoldable::parse(TWMap::ParseContext& context) {
    const std::shared_ptr<Map::ObjectType>& type = context.mapObject->getObjectType();
    // A map object with no type counts as solid.
    hollow = type && type->getName() == "ZapSwitchHoldableHollow";
    BaseSymbolSwitchHoldable::parse(context);
}

bool ZapSwitchHoldable::acceptsZap(std::weak_ptr<Physics::PhysicsBody>) { return acceptsUse(); }

void ZapSwitchHoldable::zap(std::weak_ptr<Physics::PhysicsBody>) {
    // The gate is checked again here, so a zap that acceptsUse refuses changes nothing.
    if (acceptsUse()) setOn(!isOn());
}

}  // namespace TWObject
}  // namespace Project
