// A minute on the credits page asks the music manager for "music/elevator";
// every entry starts the minute again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "game/menu/CreditsPageHandler.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalLevelManager.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

TEST(CreditsMusicAudioTest, TheMusicStartsAfterAMinuteOnThePage) {
    // The test needs a working OpenAL session and stops at once when none could be opened.
    AudioTest::OpenALSession session;
    ASSERT_TRUE(session.isReady());
    SettingTest::ScratchFolder folder;
    // The settings, resources, music and level managers are each installed as global instances
    // before the menu below is made and initialized.
    auto settings = std::make_shared<Setting::SettingManager>(folder.write("config.ini", "bgm.transitionRate = 1\n"));
    Setting::SettingManager::setInstance(settings);
    auto resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    // The track is registered under the name the credits page asks for, streaming only, so the
    // request checked at the end can be compared with this very resource.
    auto profile = std::make_shared<Audio::SoundProfile>("music/elevator");
    profile->setFile(std::string(PROJECT_DATA_DIR) + "/sound/music/elevator.ogg");
    profile->setStreamingOnly(true);
    resources->getResourceMap(Resource::soundType)->add(profile, false);
    auto music = std::make_shared<GlobalBGMManager>();
    GlobalBGMManager::setInstance(music);
    auto levels = std::make_shared<GlobalLevelManager>();
    GlobalLevelManager::setInstance(levels);

    MainMenuLoop menu;
    ASSERT_TRUE(menu.initialize());
    menu.showPage(MainMenuLoop::creditsPage);
    std::shared_ptr<MainMenuPageHandler> credits = menu.getPage(MainMenuLoop::creditsPage);
    // Thirty seconds is short of the minute, so no track is requested yet.
    credits->update(Timing::Time(30000));
    EXPECT_FALSE(music->getRequestedTrack());
    // Leaving after half a minute and coming back counts the minute afresh.
    menu.showPage(MainMenuLoop::titlePage);
    menu.showPage(MainMenuLoop::creditsPage);
    // Had re-entering not reset the count, 30000 + 59999 would already pass 60000 here; one
    // millisecond short of a minute still requests nothing.
    credits->update(Timing::Time(59999));
    EXPECT_FALSE(music->getRequestedTrack());
    // The request comes at exactly 60000 milliseconds, not only after them.
    credits->update(Timing::Time(1));
    EXPECT_EQ(resources->getResource(Resource::soundType, "music/elevator"), music->getRequestedTrack());
    // Once asked for, it is not asked for again while the page stays.
    music->setRequestedTrack(nullptr);
    credits->update(Timing::Time(60000));
    EXPECT_FALSE(music->getRequestedTrack());
}

}  // namespace
