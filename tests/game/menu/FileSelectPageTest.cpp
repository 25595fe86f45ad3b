// The save slot page without a window: what each slot shows, what choosing a
// slot makes current, and the two-click deletion with its cancelling.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "game/menu/FileSelectPageHandler.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MenuTestSupport.h"
#include "game/play/GlobalLevelManager.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/TextureRowSequence.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

// Stands in for the application loop: trigger 6 reads the chosen slot's
// preference file over the settings, as the loop does on a reload.
class Reloader : public Event::TriggerObserver {
public:
    // Only a reference to the folder is kept, so the folder must outlive every call to onTrigger.
    explicit Reloader(const SettingTest::ScratchFolder& folder) : folder(folder) {}
    // Every trigger is logged with the preference path set at the moment it fires, so a test sees
    // both which trigger came and whether the path was already switched; only the reload trigger
    // with a non-empty path loads a file.
    void onTrigger(Event::TriggerType trigger) override {
        Setting::SettingManager* settings = Setting::SettingManager::getInstance();
        const std::string path = settings->get("save.preferencePath").getString();
        log.push_back("trigger " + std::to_string(trigger) + " " + path);
        if (trigger == Event::ReloadPreferencesTrigger && !path.empty()) settings->loadFile(folder.file(path));
    }
    // Entries come in firing order as "trigger <number> <path>"; tests compare the whole vector
    // and clear it between steps.
    std::vector<std::string> log;

private:
    const SettingTest::ScratchFolder& folder;
};

class FileSelectTest : public MenuServicesTest {
protected:
    void SetUp() override {
        // The fonts are set to sans so the page's labels can be rendered and measured by width.
        startServices(
            "mainMenu.saveFileFont = sans\n"
            "pauseMenu.headerFont = sans\n"
            "pauseMenu.buttonFont = sans\n"
            "mainMenu.levelButtonFont = sans\n"
            "save.preferencePath = {}\n"
            "save.inputMappingPath = {}\n");
        reloader = std::make_shared<Reloader>(folder);
        // The reloader listens to every trigger type, so any trigger fired lands in its log; the
        // deletion test relies on that to show deleting fires none.
        for (int trigger = 0; trigger < Event::TriggerTypeCount; ++trigger)
            events->addTriggerObserver(static_cast<Event::TriggerType>(trigger), reloader);

        // Four story levels on one floor, named "Level 0" .. "Level 3".
        std::string floor;
        for (int i = 0; i < 4; ++i) {
            // folder.write returns the written path, which is wrapped in braces, so after four
            // passes floor holds four braced level paths, each after a space.
            floor += " {" + folder.write("l" + std::to_string(i) + ".fhm",
                                         "mapProperty: {Name} {Level " + std::to_string(i) + "}\n") + "}";
        }
        // The path list names one floor, f0, and f0 names the four level paths; the counts 1 and 4
        // give the number of entries that follow them.
        std::istringstream paths("{level/storyFloorPaths} 1 {f0}\n{f0} 4" + floor + "\n");
        resources->getResourceMap(Resource::pathArrayType)->readList(paths, "", false);
        levels = std::make_shared<GlobalLevelManager>();
        GlobalLevelManager::setInstance(levels);

        ASSERT_TRUE(loop.initialize());
        // The user file directory is set after initialization and points at the scratch folder,
        // where the slot files below are written, read and deleted.
        loop.setUserFileDirectory(folder.path.string());
        page = std::dynamic_pointer_cast<FileSelectPageHandler>(loop.getPage(MainMenuLoop::fileSelectPage));
        ASSERT_TRUE(page);
        // Later checks reach widgets and layout items through the host.
        ASSERT_NE(nullptr, page->getHost());
    }

    // A slot counts as present only with both files; the input mapping file is written empty, as
    // its contents are not looked at here.
    void writeSlot(int slot, const std::string& preferences) {
        folder.write(FileSelectPageHandler::filePreferencesName(slot), preferences);
        folder.write(FileSelectPageHandler::fileInputMappingName(slot), "");
    }
    bool slotFilesExist(int slot) const {
        // The error_code overload makes a path that cannot be checked count as missing instead of
        // throwing.
        std::error_code error;
        return std::filesystem::exists(folder.file(FileSelectPageHandler::filePreferencesName(slot)), error) &&
               std::filesystem::exists(folder.file(FileSelectPageHandler::fileInputMappingName(slot)), error);
    }
    std::shared_ptr<GUI::TextureRowSequenceWidget> widget(const std::string& name) const {
        return pageText(*page, name);
    }
    void click(const std::string& name) { clickOn(*page, name); }
    std::string setting(const char* key) const { return settings->get(key).getString(); }

    std::shared_ptr<GlobalLevelManager> levels;
    std::shared_ptr<Reloader> reloader;
    MainMenuLoop loop;
    std::shared_ptr<FileSelectPageHandler> page;
};

TEST_F(FileSelectTest, SlotsShowTheNextStoryLevelOfTheirProgress) {
    EXPECT_EQ("filePreferences2.ini", FileSelectPageHandler::filePreferencesName(2));
    EXPECT_EQ("fileInputMapping0.ini", FileSelectPageHandler::fileInputMappingName(0));
    // Labels number slots from one, so slot index 0 reads "File 1"; a missing file and a file
    // without save.progress both read Empty.
    struct Case {
        const char* file;  // null: no file
        const char* label;
    } cases[] = {
        {nullptr, "File 1: Empty"},
        {"other = 1\n", "File 1: Empty"},
        {"save.progress = 0\n", "File 1: Level 0"},
        {"save.progress = 2\n", "File 1: Level 2"},
        {"save.progress = 3\n", "File 1: Level 3"},
        {"save.progress = 4\n", "File 1: Finished"},  // the story level count
        {"save.progress = 99\n", "File 1: Finished"},
        {"save.progress = -5\n", "File 1: Level 0"},
    };
    for (const Case& c : cases) {
        std::error_code error;
        // Each case removes the previous case's file first, ignoring the error when none exists,
        // so a case without a file really has none.
        std::filesystem::remove(folder.file("filePreferences0.ini"), error);
        if (c.file) folder.write("filePreferences0.ini", c.file);
        // Progress is clamped into range: -5 reads as Level 0, and 4, the story level count, or
        // anything above it reads Finished.
        EXPECT_EQ(c.label, page->fileLabel(0)) << (c.file ? c.file : "no file");
    }
    writeSlot(2, "save.progress = 1\n");
    // Slot index 2 reads "File 3", and progress 1 names the second story level, "Level 1".
    EXPECT_EQ("File 3: Level 1", page->fileLabel(2));

    // The buttons are labelled when the page is entered, not before.
    EXPECT_FALSE(widget("fileButton1")->getSequence());
    loop.showPage(MainMenuLoop::fileSelectPage);
    // After entry each listed widget has a rendered sequence of positive width, fileDelete2
    // showing the delete buttons are labelled too.
    for (const char* name : {"header", "back", "fileButton0", "fileButton1", "fileButton2", "fileDelete2"}) {
        auto button = widget(name);
        ASSERT_TRUE(button && button->getSequence()) << name;
        EXPECT_GT(button->getSequence()->getWidth(), 0.0) << name;
    }
    EXPECT_FALSE(widget("header")->isEnabled());
    EXPECT_TRUE(page->getHost()->getItem("fileLayout"));
}

TEST_F(FileSelectTest, ChoosingASlotMakesItsFilesCurrentAndOpensTheStoryPage) {
    writeSlot(1, "save.progress = 2\n");
    // A stale progress of 3 in the shared settings shows that the reload replaces it with the
    // slot's 2 rather than keeping it.
    settings->set("save.progress", Setting::SettingValue(3));  // left by the slot played before
    loop.showPage(MainMenuLoop::fileSelectPage);
    click("fileButton1");
    // Exactly one trigger fires, and at that moment save.preferencePath already names slot 1's
    // file, so the path is set before the reload is requested.
    EXPECT_EQ(std::vector<std::string>{"trigger 6 filePreferences1.ini"}, reloader->log);
    EXPECT_EQ("filePreferences1.ini", setting("save.lastPreferencePath"));
    EXPECT_EQ("fileInputMapping1.ini", setting("save.inputMappingPath"));
    EXPECT_EQ(2, levels->getProgress());
    // The current story level follows the loaded progress: 2 gives level index 2.
    EXPECT_EQ(2u, levels->getCurrentStoryLevel());
    EXPECT_EQ(MainMenuLoop::storyLevelSelectPage, loop.getCurrentPage());

    // An empty slot starts from the first level; its file is made only when saved.
    loop.showPage(MainMenuLoop::fileSelectPage);
    reloader->log.clear();
    click("fileButton2");
    EXPECT_EQ(std::vector<std::string>{"trigger 6 filePreferences2.ini"}, reloader->log);
    EXPECT_EQ(0, levels->getProgress());
    EXPECT_EQ(0u, levels->getCurrentStoryLevel());
    EXPECT_FALSE(std::filesystem::exists(folder.file("filePreferences2.ini")));

    loop.showPage(MainMenuLoop::fileSelectPage);
    click("back");
    EXPECT_EQ(MainMenuLoop::titlePage, loop.getCurrentPage());
}

TEST_F(FileSelectTest, DeletingTakesASecondClickOnTheSameSlot) {
    writeSlot(0, "save.progress = 1\n");
    writeSlot(1, "save.progress = 2\n");
    // Slot 1 is made current by pointing both save paths at its files.
    settings->set("save.preferencePath", Setting::SettingValue(std::string("filePreferences1.ini")));
    settings->set("save.inputMappingPath", Setting::SettingValue(std::string("fileInputMapping1.ini")));
    loop.showPage(MainMenuLoop::fileSelectPage);
    // The plain delete label's width, measured before any question, tells the two labels apart
    // below.
    const double deleteWidth = widget("fileDelete1")->getSequence()->getWidth();

    click("fileDelete0");
    // getPendingDelete holds the slot index awaiting a second click, or -1 when none; the first
    // click only asks.
    EXPECT_EQ(0, page->getPendingDelete());
    click("fileDelete1");  // another slot's question replaces the first
    EXPECT_EQ(1, page->getPendingDelete());
    EXPECT_TRUE(slotFilesExist(0));
    EXPECT_TRUE(slotFilesExist(1));
    EXPECT_DOUBLE_EQ(deleteWidth, widget("fileDelete0")->getSequence()->getWidth());  // "Delete" again
    EXPECT_NE(deleteWidth, widget("fileDelete1")->getSequence()->getWidth());          // "Confirm"

    // The file button's width is taken before deletion so its relabelling can be seen.
    const double fileWidth = widget("fileButton1")->getSequence()->getWidth();
    // A second click on the slot already asked about deletes both its files and clears the
    // question to -1.
    click("fileDelete1");
    EXPECT_EQ(-1, page->getPendingDelete());
    EXPECT_FALSE(std::filesystem::exists(folder.file("filePreferences1.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("fileInputMapping1.ini")));
    EXPECT_TRUE(slotFilesExist(0));
    EXPECT_EQ("File 2: Empty", page->fileLabel(1));
    EXPECT_NE(fileWidth, widget("fileButton1")->getSequence()->getWidth());  // relabelled at once
    EXPECT_DOUBLE_EQ(deleteWidth, widget("fileDelete1")->getSequence()->getWidth());
    // The deleted slot was current: it is not written back on the next save.
    EXPECT_EQ("", setting("save.preferencePath"));
    EXPECT_EQ("", setting("save.inputMappingPath"));

    // Deleting a slot that is not current leaves the current paths alone.
    settings->set("save.preferencePath", Setting::SettingValue(std::string("filePreferences2.ini")));
    click("fileDelete0");
    click("fileDelete0");
    EXPECT_FALSE(slotFilesExist(0));
    EXPECT_EQ("filePreferences2.ini", setting("save.preferencePath"));
    // The empty log shows that neither deletion fired any trigger, the reload included.
    EXPECT_TRUE(reloader->log.empty());
}

TEST_F(FileSelectTest, APressAndReleaseOutsideConfirmWithdrawsTheQuestion) {
    writeSlot(0, "save.progress = 1\n");
    // The page gets an 800 by 600 box and is laid out, so the delete label has a box of real size
    // to press inside and outside of.
    page->setPageBox(Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(800, 600)));
    page->layout();
    loop.showPage(MainMenuLoop::fileSelectPage);
    click("fileDelete0");
    const Spatial::AlignedBox2D box = widget("fileDelete0")->getWidgetBox();
    ASSERT_GT(box.getWidth(), 0.0);
    // inside is the box's centre, edge its corner at maximum x and minimum y, and outside a point
    // 50 pixels beyond that corner on both axes.
    const Math::Vector2 inside((box.getMinX() + box.getMaxX()) / 2, (box.getMinY() + box.getMaxY()) / 2);
    const Math::Vector2 edge(box.getMaxX(), box.getMinY());
    const Math::Vector2 outside(box.getMaxX() + 50, box.getMinY() - 50);

    // Pressed on the label (its edge counts) or with a button it ignores: still asked.
    struct Press {
        int button;
        Math::Vector2 down, up;
    } kept[] = {{0, inside, outside}, {0, edge, edge}, {2, outside, outside}};
    for (const Press& press : kept) {
        page->mouseButtonDown(press.button, press.down);
        page->mouseButtonUp(press.button, press.up);
        EXPECT_EQ(0, page->getPendingDelete()) << press.button;
    }
    // The press point decides: pressing outside and releasing inside withdraws the question, while
    // the reverse, above, kept it.
    page->mouseButtonDown(0, outside);
    EXPECT_EQ(0, page->getPendingDelete());  // only the release cancels
    page->mouseButtonUp(0, inside);
    EXPECT_EQ(-1, page->getPendingDelete());
    EXPECT_TRUE(slotFilesExist(0));

    // Entering the page again cancels as well.
    click("fileDelete0");
    // Showing the page while a question is pending resets it to -1 without deleting.
    loop.showPage(MainMenuLoop::fileSelectPage);
    EXPECT_EQ(-1, page->getPendingDelete());
}

}  // namespace
