#pragma once

// Shared by the message tests (portraits, the message manager, message
// triggers and screens): settings and a resource manager holding what
// messages look up, all made in memory. Fonts have no files, so words are
// laid out without rendering and no GL is needed; sprites have sizes but no
// images.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/SlideshowAnimationProfile.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/SpriteResourceMap.h"

namespace MessageTest {

using namespace Project;

class MessageServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Text::FontResourceMap::registerResourceType();
        Texture::SpriteResourceMap::registerResourceType();
        Animation::registerAnimationResourceTypes();
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        Setting::SettingManager::setInstance(settings);
        set("font.defaultFontName", "plain");
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        std::istringstream fonts("{plain} {} {} {} {} 1 10 {}");
        resources->getResourceMap(Resource::fontType)->readList(fonts, "", false);
    }

    void TearDown() override {
        Resource::GlobalResourceManager::setInstance(nullptr);
        Setting::SettingManager::setInstance(nullptr);
    }

    void set(const std::string& key, const std::string& text) { settings->set(key, Setting::SettingValue(text)); }
    void set(const std::string& key, int value) { settings->set(key, Setting::SettingValue(value)); }
    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }

    // A sprite of that size in world units, without images.
    void addSprite(const std::string& name, int width = 32, int height = 32) {
        std::istringstream list("{" + name + "} < texDim: (" + std::to_string(width) + "," + std::to_string(height) +
                                ") > 0");
        resources->getResourceMap(Resource::spriteType)->readList(list, "", true);
    }

    void addPathMap(const std::string& name, std::initializer_list<std::pair<std::string, std::string>> entries) {
        std::ostringstream list;
        list << "{" << name << "} " << entries.size();
        for (const auto& entry : entries) list << " {" << entry.first << "} {" << entry.second << "}";
        std::istringstream in(list.str());
        resources->getResourceMap(Resource::pathMapType)->readList(in, "", true);
    }

    void addPathArray(const std::string& name, std::initializer_list<std::string> items) {
        std::ostringstream list;
        list << "{" << name << "} " << items.size();
        for (const std::string& item : items) list << " {" << item << "}";
        std::istringstream in(list.str());
        resources->getResourceMap(Resource::pathArrayType)->readList(in, "", true);
    }

    // A looping slideshow of `length` ms whose image index is i from
    // i * length / frames on: frames equal steps through the indices.
    void addSlideshow(const std::string& name, int length, int frames) {
        std::ostringstream text;
        text << "1 {} 0 " << length << " " << frames;
        const int step = length / frames;
        for (int i = 0; i < frames; ++i) {
            const int span = i + 1 < frames ? step - 1 : length - 1 - i * step;
            text << " " << i * step << " " << span << " < ind: " << i << " >";
        }
        auto profile = std::make_shared<Animation::SlideshowAnimationProfile>(name);
        std::istringstream in(text.str());
        profile->read(in, "");
        resources->getResourceMap(Resource::slideshowAnimType)->add(profile, true);
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

}  // namespace MessageTest
