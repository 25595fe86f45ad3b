#pragma once

// The services the menu pages find through their registries, as the entry
// point registers them: settings read from a config text written to a
// scratch folder, an event handler, and a resource manager holding the
// game's own fonts; and the widgets of a page: found, clicked and read.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/gui/GUIPageHandler.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureRowSequence.h"

// The text widget of that name on the page; empty when its host has none.
inline std::shared_ptr<Project::GUI::TextureRowSequenceWidget> pageText(const Project::GUI::GUIPageHandler& page,
                                                                       const std::string& name) {
    Project::GUI::GUIPageHost* host = page.getHost();
    return std::dynamic_pointer_cast<Project::GUI::TextureRowSequenceWidget>(host ? host->getWidget(name) : nullptr);
}

// A click on the page's button of that name, as the host reports one; the
// test fails when there is no such button or it does not take clicks.
inline void clickOn(Project::GUI::GUIPageHandler& page, const std::string& name) {
    Project::GUI::GUIPageHost* host = page.getHost();
    auto button = std::dynamic_pointer_cast<Project::GUI::ClickableWidget>(host ? host->getWidget(name) : nullptr);
    ASSERT_TRUE(button && button->isEnabled()) << name;
    page.onButtonClicked(*button);
}

// The words a text widget shows, one blank between them; tags leave no trace.
inline std::string widgetText(const Project::GUI::TextureRowSequenceWidget& widget) {
    std::string text;
    const std::shared_ptr<Project::Texture::TextureRowSequence>& sequence = widget.getSequence();
    for (uint32_t i = 0; sequence && i < sequence->getItemCount(); ++i) {
        auto word = std::dynamic_pointer_cast<Project::Texture::StringTexture>(sequence->getItem(i).getTexture());
        if (!word) continue;
        text += (text.empty() ? "" : " ") + word->getText();
    }
    return text;
}

class MenuServicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(0, TTF_Init());
        Project::Spatial::ShapeList::registerResourceType();
        Project::Text::FontResourceMap::registerResourceType();
    }
    static void TearDownTestSuite() { TTF_Quit(); }

    void startServices(const std::string& config) {
        using namespace Project;
        settings = std::make_shared<Setting::SettingManager>(folder.write("config.ini", config));
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        resources->getResourceMap(Resource::fontType)
            ->loadList(std::string(PROJECT_DATA_DIR) + "/fonts/fonts.ftd", false);
    }

    SettingTest::ScratchFolder folder;
    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::shared_ptr<Project::Resource::GlobalResourceManager> resources;
};
