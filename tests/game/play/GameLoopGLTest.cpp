#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "support/ReplayFolder.h"

using namespace Project;
using TWGame::GameLoop;

namespace {

// The game loop as the running program has it: the application loop
// started in data/ with the game's config.ini, user files in a temporary
// folder, and the sample level loaded.
class GameLoopGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory = std::filesystem::current_path().string();
        ASSERT_EQ(0, chdir(PROJECT_DATA_DIR));
        userRoot = (std::filesystem::temp_directory_path() / ("gameloop-gl-user-" + std::to_string(getpid()))).string();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        settings->set("file.useDocumentsDirectory", Setting::SettingValue(0));
        settings->set("save.userFileDirectory", Setting::SettingValue(userRoot));
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        ASSERT_TRUE(game->loadLevel("map/sampleLevel.fhm"));
        game->start();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        events.reset();
        settings.reset();
        std::filesystem::remove_all(userRoot);
        if (chdir(previousDirectory.c_str()) != 0) ADD_FAILURE();
    }

    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }
    int worldMs() const { return game->getWorld()->getTime().getMilliseconds(); }

    std::string previousDirectory;
    std::string userRoot;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    GameLoop* game = nullptr;
};

TEST_F(GameLoopGLTest, LoadingAppliesTheMapAndAMissingFileChangesNothing) {
    EXPECT_EQ("map/sampleLevel.fhm", game->getMapPath());
    EXPECT_DOUBLE_EQ(0.75, settings->get("effect.flameObject.brightness").getDouble());
    EXPECT_DOUBLE_EQ(1280.0, game->getLevelBounds().getWidth());
    EXPECT_DOUBLE_EQ(768.0, game->getLevelBounds().getHeight());

    EXPECT_FALSE(game->loadLevel("map/noSuchLevel.fhm"));
    EXPECT_EQ("map/sampleLevel.fhm", game->getMapPath());
}

TEST_F(GameLoopGLTest, FramesRunFixedStepsOfWorldTime) {
    game->update(Timing::Time(40));  // 2 steps, 6 ms carried
    EXPECT_EQ(34, worldMs());
    EXPECT_EQ(6, game->getSchedule().getCarriedTime().getMilliseconds());
    game->update(Timing::Time(100));  // 5 steps, the rest dropped
    EXPECT_EQ(34 + 85, worldMs());
    EXPECT_EQ(0, game->getSchedule().getCarriedTime().getMilliseconds());
}

TEST_F(GameLoopGLTest, PauseHoldsTheWorldAndMutesSoundEffects) {
    Audio::GlobalAudioManager* audio = Audio::GlobalAudioManager::getInstance();
    ASSERT_NE(nullptr, audio);
    SDL_Event escape = {};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    game->handleEvent(escape);
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(0.0f, audio->getChannelVolume(0));
    game->update(Timing::Time(100));
    EXPECT_EQ(0, worldMs());

    game->handleEvent(escape);
    EXPECT_FALSE(game->isPaused());
    // The level fades in from black: the volume follows the visible share.
    game->setFade(0.25f);
    EXPECT_FLOAT_EQ(0.75f * settings->get("audio.volume.soundEffect").getFloat(), audio->getChannelVolume(0));
}

TEST_F(GameLoopGLTest, FadeMovesAtItsRateAndStopsAtTheTarget) {
    set("render.screenFadeRate", 2.0);
    EXPECT_EQ(1.0f, game->getFade());
    EXPECT_EQ(0.0f, game->getFadeTarget());
    game->updateFade(Timing::Time(100));
    EXPECT_FLOAT_EQ(0.8f, game->getFade());
    game->updateFade(Timing::Time(1000));
    EXPECT_EQ(0.0f, game->getFade());
    EXPECT_TRUE(game->isFadeDone());
    game->setFadeTarget(3.0f);
    EXPECT_EQ(1.0f, game->getFadeTarget());
}

TEST_F(GameLoopGLTest, TheLevelEndsAfterTheDelayOfTheLastFinish) {
    set("levelEnd.finishDelay", 100.0);
    set("render.screenFadeRate", 50.0);  // as a level-end trigger may leave it
    events->dispatchTrigger(Event::LevelFinishedTrigger);
    EXPECT_TRUE(game->isLevelEndPending());
    EXPECT_EQ(1.0f, game->getFadeTarget());
    EXPECT_EQ(100, game->getLevelEndTime().getMilliseconds());
    game->update(Timing::Time(68));  // 4 steps
    events->dispatchTrigger(Event::LevelFinishedTrigger);
    EXPECT_EQ(168, game->getLevelEndTime().getMilliseconds());

    int timeAtEnd = 0;
    for (int i = 0; i < 20 && game->isLevelEndPending(); ++i) {
        timeAtEnd = worldMs();
        game->update(Timing::Time(17));
    }
    // The first frame that starts past the end time ends the level; what
    // follows is the level catalogue's choice.
    EXPECT_FALSE(game->isLevelEndPending());
    EXPECT_EQ(170, timeAtEnd);
    EXPECT_DOUBLE_EQ(settings->get("render.defaultScreenFadeRate").getDouble(),
                     settings->get("render.screenFadeRate").getDouble());
    EXPECT_EQ(settings->get("levelEnd.defaultFinishDelay").getInt(), settings->get("levelEnd.finishDelay").getInt());
}

TEST_F(GameLoopGLTest, ALevelLeftForTheMenuPutsTheLevelEndSettingsBack) {
    // As a level-end trigger leaves them when the player quits during its
    // fade: the next level must fade in at the usual rate.
    set("render.screenFadeRate", 0.01);
    set("levelEnd.finishDelay", 99000.0);
    game->discardLevel();
    EXPECT_DOUBLE_EQ(settings->get("render.defaultScreenFadeRate").getDouble(),
                     settings->get("render.screenFadeRate").getDouble());
    EXPECT_EQ(settings->get("levelEnd.defaultFinishDelay").getInt(), settings->get("levelEnd.finishDelay").getInt());
}

TEST_F(GameLoopGLTest, AFinishedLevelWritesItsRecording) {
    const std::string replays = userRoot + "/replays";
    game->setReplayDirectory(replays);
    settings->set("game.replayRecordEnable", Setting::SettingValue(1));
    game->start();
    EXPECT_EQ(1, game->getReplayMode());
    game->update(Timing::Time(100));
    game->finishLevel();

    const std::string written = replayWrittenIn(replays);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(".rpl", written.substr(written.size() - 4));
    std::ifstream in(written);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ('{', firstLine.front());
    EXPECT_EQ('}', firstLine.back());

    // Without recording nothing is written.
    settings->set("game.replayRecordEnable", Setting::SettingValue(0));
    std::filesystem::remove_all(replays);
    game->start();
    game->finishLevel();
    EXPECT_FALSE(std::filesystem::exists(replays));
}

// Paths from a level or a replay that name a folder where a file belongs, or
// that a NUL byte cuts short, are refused: nothing aborts, and a cut name
// does not open the file before the NUL.
TEST_F(GameLoopGLTest, FoldersAndCutPathsWhereAFileBelongsAreRefused) {
    const std::string folder = userRoot + "/hostile";
    std::filesystem::create_directories(folder + "/lists.spd");
    const std::string level = folder + "/level.fhm";
    std::ofstream(level) << "resDir: {lists.spd}\n";
    EXPECT_TRUE(game->loadLevel(level));
    EXPECT_EQ(level, game->getMapPath());

    EXPECT_FALSE(game->loadLevel(folder));
    EXPECT_FALSE(game->loadLevel(std::string("map/sampleLevel.fhm\0.x", 22)));
    EXPECT_EQ(level, game->getMapPath());

    // A replay that is a folder, and one whose level is a folder.
    mainLoop->startReplay(folder);
    EXPECT_FALSE(mainLoop->isInGame());
    const std::string replay = folder + "/run.rpl";
    std::ofstream(replay) << "{" << folder << "}\n0\n0\n";
    mainLoop->startReplay(replay);
    EXPECT_FALSE(mainLoop->isInGame());
}

// What the game ships reads cleanly, so a player or level author sees a
// line on stderr only for a mistake of their own.
TEST_F(GameLoopGLTest, TheGamesOwnFilesLoadWithoutAWord) {
    std::vector<std::string> levels = {"map/sampleLevel.fhm"};
    for (const auto& entry : std::filesystem::directory_iterator("level/story")) levels.push_back(entry.path().string());
    ::testing::internal::CaptureStderr();
    Setting::SettingManager config("config.ini");
    for (const std::string& level : levels) EXPECT_TRUE(game->loadLevel(level)) << level;
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    ASSERT_NE(nullptr, input);
    EXPECT_TRUE(input->loadMappingFile(config.get("input.defaultMappingFile").getString(), 0));
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
}

}  // namespace
