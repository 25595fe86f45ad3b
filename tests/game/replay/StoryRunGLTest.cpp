// The whole story in the real game under a display: it opens on the title,
// a player's clicks start a new save slot and its first level, every story
// level is played by its recorded replay in story order, each floor's
// progress is in the slot's file when the floor is done, and the end
// sequence follows the last level. While missing.txt still lists story
// levels without a replay, the run ends at the first of them and checks the
// story up to there.
//
// The application loop runs as the entry point runs it, on a clock that
// moves one frame period per pass instead of waiting for it, so that the run
// takes as long as the machine needs and not the minutes a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/PointerScript.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUIWidget.h"
#include "support/GameProcessTest.h"
#include "support/ReplayFolder.h"

using namespace Project;

namespace {

// At 60 frames a second this is twenty minutes of play: far more than the
// story takes, so a run that gets here is stuck.
const int maxFrames = 72000;

// "save.progress" as the slot's preference file holds it; -1 without it.
int savedProgress(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        std::string equals;
        int value = 0;
        if (words >> key >> equals >> value && key == "save.progress" && equals == "=") return value;
    }
    return -1;
}

// The application loop with a player's clicks from the title into the
// story, and a clock that a pass moves on by the frame period.
class StoryRunMainLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        TWGame::MainMenuLoop* menu = dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
        if (frames == 1) readStory();
        if (frames == 3) click(menu, TWGame::MainMenuLoop::titlePage, "startGame");
        if (frames == 10) click(menu, TWGame::MainMenuLoop::fileSelectPage, "fileButton0");
        if (frames == 20) click(menu, TWGame::MainMenuLoop::storyLevelSelectPage, "levelButton0");
        if (frames > 20 && menu && menu->getCurrentPage() == TWGame::MainMenuLoop::endSequencePage) {
            endSequenceShown = true;
            std::string slotFile;
            finalProgress = getUserFiles().userFilePath("save.preferencePath", slotFile) ? savedProgress(slotFile) : -1;
            quit();
        }
        if (isInGame()) enteredTheStory = true;
        if (enteredTheStory && !isInGame() && !endSequenceShown && stoppedAt.empty()) leftTheStory = true;
        if (frames >= maxFrames || leftTheStory) quit();
    }

    void handleEvents() override {
        pointer.pump(frames);
        TWMainLoop::handleEvents();
    }

    // Before the application loop answers a start request: the level's
    // replay is the one to play, and the progress saved so far is noted.
    void onStartRequested(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) {
        startedLevels.push_back(event->mapPath);
        std::string slotFile;
        progressAtStart.push_back(
            getUserFiles().userFilePath("save.preferencePath", slotFile) ? savedProgress(slotFile) : -1);
        if (withoutReplay.count(event->mapPath)) {
            stoppedAt = event->mapPath;
            quit();
        } else if (getGameLoop()) {
            getGameLoop()->setReplayFile(replayPathOf(event->mapPath));
        }
    }

    int frames = 0;
    // The story catalogue as the game read it from its data.
    std::vector<std::string> story;
    std::vector<unsigned> floorStarts;
    bool endSequenceShown = false;
    int finalProgress = -1;
    // The levels not played yet for want of a replay; the first of them
    // that starts ends the run.
    std::set<std::string> withoutReplay = levelsWithoutReplay();
    std::string stoppedAt;
    bool enteredTheStory = false;
    bool leftTheStory = false;
    std::vector<std::string> startedLevels;
    std::vector<int> progressAtStart;

protected:
    Timing::Time readClock() override { return clock; }
    void delay(const Timing::Time& duration) override { clock += duration; }

private:
    void readStory() {
        const TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
        if (!levels) return;
        for (unsigned i = 0; i < levels->getStoryLevelCount(); ++i) story.push_back(levels->getStoryLevel(i)->path);
        for (unsigned f = 0; f < levels->getFloorCount(); ++f) floorStarts.push_back(levels->getFloorStart(f));
    }

    void click(TWGame::MainMenuLoop* menu, int page, const std::string& name) {
        if (!menu || menu->getCurrentPage() != page) return;
        std::shared_ptr<TWGame::MainMenuPageHandler> handler = menu->getPage(page);
        std::shared_ptr<GUI::GUIWidget> widget = handler ? handler->getHost()->getWidget(name) : nullptr;
        pointer.clickWidget(widget.get(), frames);
    }

    PointerScript pointer;
    Timing::Time clock;
};

class StoryRunGLTest : public GameProcessTest {
protected:
    StoryRunGLTest() : GameProcessTest("story-run-gl-home") {}
};

TEST_F(StoryRunGLTest, TheReplaysPlayTheStoryFromTheTitleToTheEndSequence) {
    StoryRunMainLoop loop;
    // Observed before the loop itself observes start requests, so the
    // replay is set before the level starts.
    // The event handler keeps observers weakly.
    auto startObserver = std::make_shared<Event::MethodObserver<StoryRunMainLoop, Event::RequestStartLevelEvent>>(
        &loop, &StoryRunMainLoop::onStartRequested);
    events->addObserver(startObserver);
    loop.run();

    ASSERT_FALSE(loop.story.empty());
    EXPECT_FALSE(loop.leftTheStory) << "the game left the story at " << loop.startedLevels.back();
    EXPECT_LT(loop.frames, maxFrames) << "the story did not end; the last level started: "
                                      << (loop.startedLevels.empty() ? "none" : loop.startedLevels.back());
    ASSERT_EQ(loop.startedLevels.size(), loop.progressAtStart.size());
    // The levels in story order, up to the first without a replay.
    std::vector<std::string> expected = loop.story;
    if (!loop.stoppedAt.empty()) {
        auto stop = std::find(expected.begin(), expected.end(), loop.stoppedAt);
        if (stop != expected.end()) expected.erase(stop + 1, expected.end());
    }
    EXPECT_EQ(expected, loop.startedLevels);
    // When a floor is done, the slot's file holds the progress up to the
    // next floor's first level.
    for (size_t f = 1; f < loop.floorStarts.size(); ++f) {
        const unsigned first = loop.floorStarts[f];
        if (first >= loop.progressAtStart.size()) break;
        EXPECT_EQ(static_cast<int>(first), loop.progressAtStart[first]) << "floor " << f - 1 << " done";
    }
    // After the last level, the whole story and the end sequence.
    if (loop.stoppedAt.empty()) {
        EXPECT_TRUE(loop.endSequenceShown);
        EXPECT_EQ(static_cast<int>(loop.story.size()), loop.finalProgress);
    }
}

}  // namespace
