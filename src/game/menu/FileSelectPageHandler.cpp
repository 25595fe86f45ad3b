/*
 * Runs the save-slot page: each slot has a file button and a delete button in a row. Entering the
 * page relabels every slot from that slot's preference file and clears any pending delete.
 * Deleting takes two clicks. The first arms pendingDelete and shows "Confirm", the second on the
 * same button removes the slot's two files and any path settings that point at them, and pressing
 * and releasing elsewhere cancels. Choosing a slot points the path settings at its files, resets
 * progress, fires a preference reload, and opens the story level select page.
 */
#include "game/menu/FileSelectPageHandler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/setting/SettingFile.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"

namespace Project {
namespace TWGame {

namespace {

const char* const progressKey = "save.progress";
const char* const preferencePathKey = "save.preferencePath";
const char* const lastPreferencePathKey = "save.lastPreferencePath";
const char* const inputMappingPathKey = "save.inputMappingPath";
const double layoutSpacing = 20.0;  // pixels between slots and between a slot's two labels

// The button is created without text; the labels are set when the page is built or entered.
std::shared_ptr<GUI::TextureRowSequenceWidget> makeButton(const std::string& name, GUI::GUIPageHost* host) {
    auto widget = std::make_shared<GUI::TextureRowSequenceWidget>(name, host);
    widget->setEnabled(true);
    widget->setHorizontalAlignment(GUI::GUIItem::alignLeft);
    return widget;
}

// The key is emptied only if it names exactly this file, so a setting that points at another
// slot's file is left alone.
void clearSettingIf(Setting::SettingManager& settings, const char* key, const std::string& value) {
    if (settings.get(key).getString() == value) settings.set(key, Setting::SettingValue(std::string()));
}

}  // namespace

// -1 in pendingDelete means no delete is waiting for confirmation.
FileSelectPageHandler::FileSelectPageHandler(MainMenuLoop& owner)
    : MainMenuPageHandler(owner),
      saveFileStyle(menuTextStyle("mainMenu.saveFileFont")),
      pendingDelete(-1),
      cancelArmed(false) {}

FileSelectPageHandler::~FileSelectPageHandler() {}

// Slot 0 gives "filePreferences0.ini".
std::string FileSelectPageHandler::filePreferencesName(int slot) {
    return "filePreferences" + std::to_string(slot) + ".ini";
}

// Slot 0 gives "fileInputMapping0.ini".
std::string FileSelectPageHandler::fileInputMappingName(int slot) {
    return "fileInputMapping" + std::to_string(slot) + ".ini";
}

void FileSelectPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    if (!host) return;
    const Text::TextStyle headerStyle = menuTextStyle("pauseMenu.headerFont");
    const Text::TextStyle buttonStyle = menuTextStyle("pauseMenu.buttonFont");

    auto header = std::make_shared<GUI::TextureRowSequenceWidget>("header", host);
    // The header is plain text, not a button.
    header->setEnabled(false);
    header->setText("Select File", headerStyle);
    host->addItem(header);

    auto back = std::make_shared<GUI::TextureRowSequenceWidget>("back", host);
    back->setEnabled(true);
    back->setText("Back", buttonStyle);
    host->addItem(back);

    auto files = std::make_shared<GUI::BoxLayout>("fileLayout", GUI::BoxLayout::vertical);
    files->setSpacing(layoutSpacing);
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string index = std::to_string(slot);
        auto entry = std::make_shared<GUI::BoxLayout>("fileEntryLayout" + index, GUI::BoxLayout::horizontal);
        entry->setSpacing(layoutSpacing);
        fileButtons[slot] = makeButton("fileButton" + index, host);
        deleteButtons[slot] = makeButton("fileDelete" + index, host);
        // At build time nothing is pending, so every delete button reads "Delete".
        setDeleteLabel(slot);
        // The file button is weighted 3 to the delete button's 1.
        entry->addItem(fileButtons[slot], 3.0);
        entry->addItem(deleteButtons[slot], 1.0);
        files->addItem(entry, 1.0);
    }
    // The file labels depend on the files: they are made when the page is entered.
    host->addItem(files);
}

void FileSelectPageHandler::layout() {
    placeItem("header", layoutBox(1.0, 0.95, 0.8));
    placeItem("fileLayout", layoutBox(0.85, 0.75, 0.25));
    placeItem("back", layoutBox(1.0, 0.15, 0.05));
}

void FileSelectPageHandler::renderBehindWidgets() {
    std::vector<std::string> names;
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string index = std::to_string(slot);
        names.push_back("fileButton" + index);
        names.push_back("fileDelete" + index);
    }
    // Where every slot's labels go, "Delete" shown or not: the panel stays
    // one size.
    Spatial::AlignedBox2D slots{Math::Vector2(), Math::Vector2()};
    // The panel is drawn only when widgetsBox reports a box for these names.
    if (getHost() && widgetsBox(*getHost(), names, slots)) drawMenuPanel(slots);
}

void FileSelectPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    MainMenuPageHandler::onButtonClicked(widget);
    if (widget.getName() == "back") {
        getOwner().showPage(MainMenuLoop::titlePage);
        return;
    }
    const int chosen = slotOf(widget, fileButtons);
    if (chosen >= 0) {
        chooseSlot(chosen);
        return;
    }
    const int deleted = slotOf(widget, deleteButtons);
    if (deleted < 0) return;
    // A second click on the armed delete button deletes that slot; cancelDelete then restores its
    // label.
    if (deleted == pendingDelete) {
        deleteSaveFile(deleted);
        cancelDelete();
    } else {
        // Arming another slot first disarms the old one, so at most one button reads "Confirm".
        cancelDelete();
        pendingDelete = deleted;
        setDeleteLabel(deleted);
    }
}

void FileSelectPageHandler::onEnter() {
    // Labels first, then cancellation, so a delete left armed on the last visit shows "Delete"
    // again.
    refreshFileLabels();
    cancelDelete();
}

void FileSelectPageHandler::setUserFileDirectory(const std::string& directory) { userFileDirectory = directory; }

void FileSelectPageHandler::mouseButtonDown(int button, const Math::Vector2& position) {
    // Nothing is waiting for confirmation, so there is nothing to cancel.
    if (pendingDelete < 0) return;
    const GUI::TextureRowSequenceWidget* pending = deleteButtons[pendingDelete].get();
    // A press on the armed button itself is left to that button's click. A press elsewhere, with a
    // button the widget accepts, prepares a cancel.
    if (pending && pending->acceptsButton(button) && !pending->getWidgetBox().containsPoint(position)) {
        cancelArmed = true;
    }
}

void FileSelectPageHandler::mouseButtonUp(int button, const Math::Vector2& position) {
    // A cancel happens only when the release follows a press made outside the armed button.
    if (!cancelArmed || pendingDelete < 0) return;
    const GUI::TextureRowSequenceWidget* pending = deleteButtons[pendingDelete].get();
    if (!pending || !pending->acceptsButton(button)) return;
    cancelArmed = false;
    cancelDelete();
}

// Returns true only when the slot's file holds the progress key; progress is written only then.
bool FileSelectPageHandler::readProgress(int slot, int& progress) const {
    Setting::SettingFile file;
    // A missing or unreadable file leaves the store empty: the slot is empty.
    // Without a user-file directory no slot has a file.
    if (!userFileDirectory.empty()) file.load(Misc::joinPath(userFileDirectory, filePreferencesName(slot)));
    if (!file.has(progressKey)) return false;
    // A negative progress opens no more than a fresh file: the first level is next.
    progress = std::max(0, static_cast<int>(file.get(progressKey).getInt()));
    return true;
}

std::string FileSelectPageHandler::fileLabel(int slot) const {
    // Slots are shown from 1: slot 0 reads "File 1: ".
    std::string label = "File " + std::to_string(slot + 1) + ": ";
    int progress = 0;
    if (!readProgress(slot, progress)) return label + "Empty";
    const GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    // The label shows the name of the next story level at index progress. When there is no level
    // at that index, or no manager, it reads "Finished".
    const LevelOutline* next = levels ? levels->getStoryLevel(static_cast<unsigned>(progress)) : nullptr;
    return label + (next ? next->name : std::string("Finished"));
}

void FileSelectPageHandler::setFileLabel(int slot) {
    if (slot < 0 || slot >= slotCount || !fileButtons[slot]) return;
    fileButtons[slot]->replaceText(fileLabel(slot), saveFileStyle);
    // An empty slot has nothing to delete.
    int progress = 0;
    // The file is read a second time here, so the delete button's visibility follows the same test
    // as the label.
    const bool saved = readProgress(slot, progress);
    if (deleteButtons[slot]) {
        deleteButtons[slot]->setVisible(saved);
        deleteButtons[slot]->setEnabled(saved);
    }
}

void FileSelectPageHandler::refreshFileLabels() {
    for (int slot = 0; slot < slotCount; ++slot) setFileLabel(slot);
}

void FileSelectPageHandler::setDeleteLabel(int slot) {
    if (slot < 0 || slot >= slotCount || !deleteButtons[slot]) return;
    // The armed slot gets the red "Confirm" text; every other slot gets "Delete".
    const char* text = slot == pendingDelete ? "<c f1,0,0,1>Confirm</c>" : "Delete";
    deleteButtons[slot]->replaceText(text, saveFileStyle);
}

void FileSelectPageHandler::cancelDelete() {
    // The old index is saved because setDeleteLabel compares the slot with pendingDelete. Only
    // after the reset to -1 does the old slot get "Delete".
    const int wasPending = pendingDelete;
    pendingDelete = -1;
    cancelArmed = false;
    // When nothing was pending, the index is -1 and setDeleteLabel ignores it.
    setDeleteLabel(wasPending);
}

void FileSelectPageHandler::deleteSaveFile(int slot) {
    if (slot < 0 || slot >= slotCount) return;
    const std::string preferences = filePreferencesName(slot);
    const std::string mapping = fileInputMappingName(slot);
    // The error_code overload keeps remove from throwing. The second call overwrites the first
    // call's error, and neither is read.
    std::error_code error;
    // A file that is not there needs no removing; one that cannot be removed
    // stays. Without a user-file directory there is nothing of a slot to
    // remove (a bare name would point into the working directory).
    if (!userFileDirectory.empty()) {
        std::filesystem::remove(Misc::joinPath(userFileDirectory, preferences), error);
        std::filesystem::remove(Misc::joinPath(userFileDirectory, mapping), error);
    }
    // The deleted slot must not be written back when the preferences are next saved.
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (settings) {
        clearSettingIf(*settings, preferencePathKey, preferences);
        clearSettingIf(*settings, inputMappingPathKey, mapping);
    }
    // The slot now reads "Empty" and its delete button is hidden.
    refreshFileLabels();
}

void FileSelectPageHandler::chooseSlot(int slot) {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (settings) {
        const std::string preferences = filePreferencesName(slot);
        // Both the current and the last preference path name this slot's file.
        settings->set(preferencePathKey, Setting::SettingValue(preferences));
        settings->set(lastPreferencePathKey, Setting::SettingValue(preferences));
        settings->set(inputMappingPathKey, Setting::SettingValue(fileInputMappingName(slot)));
    }
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    // A slot whose file holds no progress starts from the first level.
    if (levels) levels->setProgress(0);
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    // The current story level is taken from the progress after this reload, so it must come after
    // the dispatch.
    if (events) events->dispatchTrigger(Event::ReloadPreferencesTrigger);
    if (levels) levels->setCurrentStoryLevel(static_cast<unsigned>(levels->getProgress()));
    getOwner().showPage(MainMenuLoop::storyLevelSelectPage);
}

// Matches by identity; returns -1 when the widget is none of these buttons.
int FileSelectPageHandler::slotOf(const GUI::ClickableWidget& widget,
                                  const std::shared_ptr<GUI::TextureRowSequenceWidget> (&buttons)[slotCount]) const {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (buttons[slot].get() == &widget) return slot;
    }
    return -1;
}

}  // namespace TWGame
}  // namespace Project
