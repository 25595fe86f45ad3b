#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/misc/Singleton.h"
#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace Render {
class Renderable;
}  // namespace Render

namespace World {
class WorldObject;
}  // namespace World

namespace TWMap {

// How the level loader reaches the game's objects without knowing them: the
// game subsystems register, at start-up, one factory per object category the
// loader builds ("StaticFixture", "Holdable", "Switch", ...), the source of
// the player's physics object, and the maker of the static-collision
// drawing. A category without a factory creates nothing, like a factory
// that returns nothing for a type name it does not know.
//
// A single object type may have a factory of its own, which builds it in
// place of its category's: that is how a higher layer adds a kind to a
// lower layer's category (a switch that is carried like a prop, a gate that
// takes the player's weapons) without the lower layer knowing it.
//
// The owner registers the registry as the singleton; the loader reads it
// while it builds a level.
class ObjectFactoryRegistry : public Misc::Singleton<ObjectFactoryRegistry> {
public:
    // Given the map object (read-only); an empty result for a type it does
    // not know.
    typedef std::function<CreatedObject(const Map::MapObject&)> ObjectFactory;
    typedef std::function<std::shared_ptr<World::WorldObject>()> PlayerObjectSource;
    // The result must also be a StaticCollisionDisplay to be filled.
    typedef std::function<std::shared_ptr<Render::Renderable>()> StaticCollisionFactory;

    ObjectFactoryRegistry();
    ~ObjectFactoryRegistry() override;

    // Replaces the category's factory; an empty function removes it.
    void setFactory(const std::string& category, const ObjectFactory& factory);
    bool hasFactory(const std::string& category) const;
    // Replaces the factory of the object type of exactly this name; an empty
    // function removes it.
    void setTypeFactory(const std::string& typeName, const ObjectFactory& factory);
    // The result of the factory of the map object's own type when there is
    // one, else of the category's factory; empty without either.
    CreatedObject create(const std::string& category, const Map::MapObject& mapObject) const;

    void setPlayerObjectSource(const PlayerObjectSource& source);
    // Empty without a source.
    std::shared_ptr<World::WorldObject> getPlayerObject() const;

    void setStaticCollisionFactory(const StaticCollisionFactory& factory);
    // Empty without a factory.
    std::shared_ptr<Render::Renderable> createStaticCollisionRenderable() const;

private:
    Container::Map<std::string, ObjectFactory> factories;
    Container::Map<std::string, ObjectFactory> typeFactories;
    PlayerObjectSource playerObjectSource;
    StaticCollisionFactory staticCollisionFactory;
};

}  // namespace TWMap
}  // namespace Project
