// Every click on a clickable widget of a menu page sounds exactly once, on
// the interface sound pool (OpenAL Soft's null output, ALSOFT_DRIVERS=null).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/audio/AudioSource.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/play/GlobalGUIAudio.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

// Counts the pool's sources that are playing right now. The count matches the clicks only while no
// earlier click sound has finished playing.
unsigned playingSources(const GlobalGUIAudio& audio) {
    unsigned playing = 0;
    for (unsigned i = 0; i < audio.getSourcePool().getSourceCount(); ++i)
        playing += audio.getSourcePool().getSource(i).isPlaying() ? 1u : 0u;
    return playing;
}

TEST(MenuClickAudioTest, EveryClickSoundsOnceWhateverTheWidget) {
    AudioTest::OpenALSession session;
    ASSERT_TRUE(session.isReady());
    SettingTest::ScratchFolder folder;
    // A pool of four sources, so the two clicks never need to share or reuse a source.
    auto settings = std::make_shared<Setting::SettingManager>(folder.write("config.ini", "guiAudio.multiSourceSize = 4\n"));
    Setting::SettingManager::setInstance(settings);
    auto resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    auto profile = std::make_shared<Audio::SoundProfile>("gui/buttonClick");
    profile->setFile(std::string(PROJECT_DATA_DIR) + "/sound/gui/buttonClick.wav");
    // Registered under the name "gui/buttonClick" before the GUI audio is made and set as the
    // global instance.
    resources->getResourceMap(Resource::soundType)->add(profile, false);
    auto audio = std::make_shared<GlobalGUIAudio>();
    GlobalGUIAudio::setInstance(audio);

    MainMenuLoop loop;
    ASSERT_TRUE(loop.initialize());
    std::shared_ptr<MainMenuPageHandler> title = loop.getPage(MainMenuLoop::titlePage);
    // A widget the page does not know by name still sounds.
    GUI::ClickableWidget stranger("stranger", title->getHost());
    title->onButtonClicked(stranger);
    EXPECT_EQ(1u, playingSources(*audio));
    auto credits = std::dynamic_pointer_cast<GUI::ClickableWidget>(title->getHost()->getWidget("credits"));
    ASSERT_TRUE(credits);
    title->onButtonClicked(*credits);  // switches to the credits page and sounds once
    EXPECT_EQ(2u, playingSources(*audio));
}

}  // namespace
