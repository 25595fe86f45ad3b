/*
 * Keeps the loader's object factories in two maps keyed by name, one by category and one by exact
 * object type name, along with an optional player-object source and an optional static-collision
 * maker. create checks the type map first, under the map object's own type name, and then the
 * category map. It returns an empty CreatedObject when neither map has an entry. The getters for
 * the two single functions return an empty pointer until those functions are set.
 */
#include "level/parser/ObjectFactoryRegistry.h"

#include "geometry/world/WorldObject.h"
#include "graphics/render/Renderable.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWMap {

ObjectFactoryRegistry::ObjectFactoryRegistry() {}

ObjectFactoryRegistry::~ObjectFactoryRegistry() {}

void ObjectFactoryRegistry::setFactory(const std::string& category, const ObjectFactory& factory) {
    // Storing an empty function would make hasFactory true while calling it would throw
    // std::bad_function_call, so an empty function removes the entry instead.
    if (factory) {
        factories.set(category, factory);
    } else {
        factories.remove(category);
    }
}

void ObjectFactoryRegistry::setTypeFactory(const std::string& typeName, const ObjectFactory& factory) {
    if (factory) {
        typeFactories.set(typeName, factory);
    } else {
        typeFactories.remove(typeName);
    }
}

bool ObjectFactoryRegistry::hasFactory(const std::string& category) const { return factories.contains(category); }

CreatedObject ObjectFactoryRegistry::create(const std::string& category, const Map::MapObject& mapObject) const {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    // Only the exact type name is looked up, never an ancestor's. A map object without a type goes
    // straight to the category factory.
    const ObjectFactory* factory = type ? typeFactories.getPointer(type->getName()) : nullptr;
    if (!factory) factory = factories.getPointer(category);
    if (!factory) return CreatedObject();
    return (*factory)(mapObject);
}

void ObjectFactoryRegistry::setPlayerObjectSource(const PlayerObjectSource& source) { playerObjectSource = source; }

std::shared_ptr<World::WorldObject> ObjectFactoryRegistry::getPlayerObject() const {
    if (!playerObjectSource) return std::shared_ptr<World::WorldObject>();
    return playerObjectSource();
}

void ObjectFactoryRegistry::setStaticCollisionFactory(const StaticCollisionFactory& factory) {
    staticCollisionFactory = factory;
}

std::shared_ptr<Render::Renderable> ObjectFactoryRegistry::createStaticCollisionRenderable() const {
    if (!staticCollisionFactory) return std::shared_ptr<Render::Renderable>();
    return staticCollisionFactory();
}

}  // namespace TWMap
}  // namespace Project
