#include "object/prop/HoldableFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/ImpactBomb.h"
#include "object/prop/Lantern.h"
#include "object/prop/PlainHoldable.h"

namespace Project {
namespace TWObject {

namespace {

template <typename T>
std::shared_ptr<HoldableObject> makeHoldable() {
    return std::make_shared<T>();
}

// Props with behaviour of their own, by the type's own name (a derived type
// of another name is a plain prop).
const struct {
    const char* typeName;
    std::shared_ptr<HoldableObject> (*make)();
} specialHoldables[] = {
    {"FuseBomb", &makeHoldable<FuseBomb>},
    {"ImpactBomb", &makeHoldable<ImpactBomb>},
    {"Lantern", &makeHoldable<Lantern>},
};

}  // namespace

std::shared_ptr<HoldableObject> createHoldable(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    const std::string name = type ? type->getName() : std::string();
    for (const auto& special : specialHoldables)
        if (name == special.typeName) return special.make();
    return std::make_shared<PlainHoldable>();
}

}  // namespace TWObject
}  // namespace Project
