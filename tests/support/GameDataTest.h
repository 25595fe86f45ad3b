#pragma once

// A test that reads the game's own data/ as the game does at start-up: the
// resource types registered, config.ini as the settings, and every resource
// list named in it loaded. Runs in a fresh HOME (see GameFolderTest).

#include <memory>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "support/GameFolderTest.h"

class GameDataTest : public GameFolderTest {
protected:
    explicit GameDataTest(const std::string& homePrefix) : GameFolderTest(homePrefix) {}

    void SetUp() override {
        GameFolderTest::SetUp();
        Project::Animation::registerAnimationResourceTypes();
        Project::Spatial::ShapeList::registerResourceType();
        Project::Texture::SpriteResourceMap::registerResourceType();
        Project::Text::FontResourceMap::registerResourceType();
        settings = std::make_shared<Project::Setting::SettingManager>("config.ini");
        Project::Setting::SettingManager::setInstance(settings);
        resources = std::make_shared<Project::Resource::GlobalResourceManager>();
        Project::Resource::GlobalResourceManager::setInstance(resources);
        resources->loadStartupLists(*settings);
    }

    void TearDown() override {
        Project::Resource::GlobalResourceManager::setInstance(nullptr);
        Project::Setting::SettingManager::setInstance(nullptr);
        GameFolderTest::TearDown();
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Resource::GlobalResourceManager> resources;
};
