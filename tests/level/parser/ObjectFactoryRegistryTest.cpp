// The registry through which the level loader makes the game's objects: a
// factory of a single type wins over its category's, for that name only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/SelfParsingObject.h"

namespace {

using Project::Map::MapObject;
using Project::Map::ObjectType;
using Project::TWMap::CreatedObject;
using Project::TWMap::ObjectFactoryRegistry;

// A made object that says which factory made it.
class Made : public Project::TWMap::SelfParsingObject {
public:
    explicit Made(const std::string& by) : by(by) {}
    void parse(Project::TWMap::ParseContext&) override {}
    const std::string by;
};

ObjectFactoryRegistry::ObjectFactory makes(const std::string& by) {
    return [by](const MapObject&) { return Project::TWMap::makeCreatedObject(std::make_shared<Made>(by)); };
}

// Which factory made the object of the type named typeName in the category,
// or "nothing".
std::string madeBy(const ObjectFactoryRegistry& registry, const std::string& category, const std::string& typeName) {
    MapObject object(std::make_shared<ObjectType>(typeName), 1);
    const CreatedObject created = registry.create(category, object);
    std::shared_ptr<Made> made = std::dynamic_pointer_cast<Made>(created.object);
    return made ? made->by : "nothing";
}

TEST(ObjectFactoryRegistry, ATypeFactoryMakesItsOwnTypeAndTheCategoryTheRest) {
    ObjectFactoryRegistry registry;
    EXPECT_EQ(madeBy(registry, "EnergyGate", "EnergyGate"), "nothing");

    registry.setFactory("EnergyGate", makes("category"));
    registry.setTypeFactory("WeaponConfiscationGate", makes("type"));
    EXPECT_EQ(madeBy(registry, "EnergyGate", "EnergyGate"), "category");
    EXPECT_EQ(madeBy(registry, "EnergyGate", "WeaponConfiscationGate"), "type");
    // A derived type of another name is its category's.
    EXPECT_EQ(madeBy(registry, "EnergyGate", "WeaponConfiscationGateWide"), "category");

    // An empty function removes either kind.
    registry.setTypeFactory("WeaponConfiscationGate", ObjectFactoryRegistry::ObjectFactory());
    EXPECT_EQ(madeBy(registry, "EnergyGate", "WeaponConfiscationGate"), "category");
    registry.setFactory("EnergyGate", ObjectFactoryRegistry::ObjectFactory());
    EXPECT_FALSE(registry.hasFactory("EnergyGate"));
    EXPECT_EQ(madeBy(registry, "EnergyGate", "EnergyGate"), "nothing");
}

}  // namespace
