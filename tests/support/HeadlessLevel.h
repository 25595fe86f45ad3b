#pragma once

// A level that runs without a window or sound: the settings, resources and
// object factories the level loader reads, registered as singletons for the
// test's life, a game world, and the real level parser reading map text
// against the game's own map profile (by default with the stand-in types of
// tests/fixtures/headless/profile.mpf added). It steps the world in the game loop's
// order, so objects see their phases as they do in the game.
//
// Factories registered through it also note every object they make by its
// map object's id, so a test can reach the objects of its level. Ids in map
// text are hexadecimal.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/SelfParsingObject.h"
#include "level/parser/TWMapParser.h"

class HeadlessLevel {
public:
    typedef Project::TWMap::ObjectFactoryRegistry::ObjectFactory ObjectFactory;

    explicit HeadlessLevel(const std::string& profilePath = std::string(PROJECT_FIXTURE_DIR) +
                                                            "/headless/profile.mpf")
        : settings(std::make_shared<Project::Setting::SettingManager>("")),
          resources(std::make_shared<Project::Resource::GlobalResourceManager>()),
          factories(std::make_shared<Project::TWMap::ObjectFactoryRegistry>()),
          layerFactories(std::make_shared<Project::TWMap::ObjectFactoryRegistry>()) {
        set("map.mapProfileFile", profilePath);
        set("file.baseDataDirectory", std::string(PROJECT_DATA_DIR));
        Project::Setting::SettingManager::setInstance(settings);
        Project::Resource::GlobalResourceManager::setInstance(resources);
        Project::TWMap::ObjectFactoryRegistry::setInstance(factories);
        world = std::make_shared<Project::World::GameWorld>();
        Project::World::GameWorld::setInstance(world);
    }

    ~HeadlessLevel() {
        created.clear();
        parser.reset();
        world.reset();
        Project::TWMap::ObjectFactoryRegistry::setInstance(nullptr);
        Project::Resource::GlobalResourceManager::setInstance(nullptr);
        Project::Setting::SettingManager::setInstance(nullptr);
    }

    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    void set(const std::string& key, double value) { settings->set(key, Project::Setting::SettingValue(value)); }
    void set(const std::string& key, const std::string& value) {
        settings->set(key, Project::Setting::SettingValue(value));
    }

    // A sprite of the given size in world units, centred, without images,
    // filed under name.
    void addSprite(const std::string& name, double width, double height) {
        auto sprite = std::make_shared<Project::Texture::Sprite>(name);
        sprite->setTextureWidth(width);
        sprite->setTextureHeight(height);
        resources->getResourceMap(Project::Resource::spriteType)->add(sprite, true);
    }

    // The game's own config.ini in place of the test's settings (keeping the
    // map profile the level was made with) and, with shapes, the game's
    // shape lists: for levels that must behave as in the game.
    bool useGameData(bool shapes) {
        const std::string dataDir = PROJECT_DATA_DIR;
        const std::string profile = settings->get("map.mapProfileFile").getString();
        if (!settings->loadFile(dataDir + "/config.ini")) return false;
        set("map.mapProfileFile", profile);
        set("file.baseDataDirectory", dataDir);
        if (!shapes) return true;
        Project::Spatial::ShapeList::registerResourceType();
        return resources->getResourceMap(Project::Resource::shapeListType)->loadList(dataDir + "/shapes.shd", false);
    }

    // Registers the factory for the category; what it makes is noted by id.
    void setFactory(const std::string& category, const ObjectFactory& factory) {
        factories->setFactory(category, [this, factory](const Project::Map::MapObject& mapObject) {
            Project::TWMap::CreatedObject result = factory(mapObject);
            if (result.object) created.set(mapObject.getId(), result.object);
            return result;
        });
    }

    // Runs a layer's registration function, as the entry point does, and
    // lets the level use what it registered for the given categories, noting
    // the objects made as setFactory does.
    void useLayerFactories(void (*registerLayer)(Project::TWMap::ObjectFactoryRegistry&),
                           std::initializer_list<const char*> categories) {
        registerLayer(*layerFactories);
        for (const char* category : categories) {
            const std::string name = category;
            setFactory(name, [this, name](const Project::Map::MapObject& mapObject) {
                return layerFactories->create(name, mapObject);
            });
        }
    }

    // Reads the map text and builds it into the world (after the gravity
    // and the other settings a test set, which the world reads now); then,
    // as the game does, the parser lets go of the level, so that the world
    // alone keeps its objects.
    void load(const std::string& mapText) {
        world->applySettings();
        parser.reset(new Project::TWMap::TWMapParser());
        std::istringstream in(mapText);
        parser->readMapData(in);
        parser->buildWorld(*world);
        parser->reset();
    }

    // One fixed step of stepMs milliseconds, as the game loop runs it.
    void step(int count = 1, int stepMs = 17) {
        const Project::Timing::Time time(stepMs);
        for (int i = 0; i < count; ++i) {
            world->runFixedStep(time, time);
            world->runPhase(Project::World::EffectPhase, time);
        }
    }

    // The object made for the map object of that id, as the class T; null
    // when none was or it is of another class.
    template <typename T>
    std::shared_ptr<T> object(std::uint32_t id) const {
        return std::dynamic_pointer_cast<T>(created.get(id).lock());
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Resource::GlobalResourceManager> resources;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
    std::shared_ptr<Project::World::GameWorld> world;
    std::unique_ptr<Project::TWMap::TWMapParser> parser;

private:
    // What the layers registered, reached through the level's own registry.
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> layerFactories;
    // Weak, so that the world alone decides how long an object lives.
    Project::Container::Map<std::uint32_t, std::weak_ptr<Project::TWMap::SelfParsingObject>> created;
};
