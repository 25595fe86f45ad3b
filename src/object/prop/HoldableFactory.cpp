#include "object/prop/HoldableFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/prop/PlainHoldable.h"

namespace Project {
namespace TWObject {

namespace {

// Props with behaviour of their own; a level naming one gets nothing rather
// than a plain prop that would look right and act wrong.
const char* const specialHoldableNames[] = {"FuseBomb",
                                            "ImpactBomb",
                                            "Lantern",
                                            "ImpactSwitchHoldable",
                                            "ImpactSwitchHoldableHollow",
                                            "ZapSwitchHoldable",
                                            "ZapSwitchHoldableHollow"};

}  // namespace

std::shared_ptr<HoldableObject> createHoldable(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    const std::string name = type ? type->getName() : std::string();
    for (const char* special : specialHoldableNames)
        if (name == special) return nullptr;
    return std::make_shared<PlainHoldable>();
}

}  // namespace TWObject
}  // namespace Project
