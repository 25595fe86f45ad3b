#pragma once

// Settings, resources and factories for loading levels in the parser
// tests: the level parser reads its profile and directories from the
// settings and its objects come from registered factories.

#include <fstream>
#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/texture/Sprite.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/TWMapParser.h"

namespace ParserTest {

const std::string fixtureDir = std::string(PROJECT_FIXTURE_DIR) + "/parser";
const std::string dataDir = PROJECT_DATA_DIR;

// The singletons a level load reads, registered for the test's life.
class LevelServices {
public:
    explicit LevelServices(const std::string& profilePath)
        : settings(std::make_shared<Project::Setting::SettingManager>(fixtureDir + "/no-such-config.ini")),
          resources(std::make_shared<Project::Resource::GlobalResourceManager>()),
          factories(std::make_shared<Project::TWMap::ObjectFactoryRegistry>()) {
        settings->set("map.mapProfileFile", Project::Setting::SettingValue(profilePath));
        settings->set("file.baseDataDirectory", Project::Setting::SettingValue(dataDir));
        settings->set("render.wallColorDepth", Project::Setting::SettingValue(3.5));
        Project::Setting::SettingManager::setInstance(settings);
        Project::Resource::GlobalResourceManager::setInstance(resources);
        Project::TWMap::ObjectFactoryRegistry::setInstance(factories);
    }
    ~LevelServices() {
        Project::TWMap::ObjectFactoryRegistry::setInstance(nullptr);
        Project::Resource::GlobalResourceManager::setInstance(nullptr);
        Project::Setting::SettingManager::setInstance(nullptr);
    }

    // A sprite of the given size in world units with its origin at its
    // bottom-left corner, filed under name.
    std::shared_ptr<Project::Texture::Sprite> addSprite(const std::string& name, double width, double height) {
        auto sprite = std::make_shared<Project::Texture::Sprite>(name);
        sprite->setTextureWidth(width);
        sprite->setTextureHeight(height);
        sprite->setOrigin(Project::Math::Vector2(0, 0));
        resources->getResourceMap(0)->add(sprite, true);
        return sprite;
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Resource::GlobalResourceManager> resources;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
};

// Reads a level file into the parser; false when it cannot be opened.
inline bool readLevel(Project::TWMap::TWMapParser& parser, const std::string& path) {
    std::ifstream in(path.c_str());
    if (!in) return false;
    parser.readMapData(in);
    return true;
}

}  // namespace ParserTest
