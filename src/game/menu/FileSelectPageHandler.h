#pragma once

#include <memory>
#include <string>

#include "game/menu/MainMenuPageHandler.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace GUI {
class TextureRowSequenceWidget;
}

namespace TWGame {

// Page 1: three save slots. Each slot is a preferences file (which holds the
// story progress) and an input mapping file in the user-file directory.
// Choosing a slot makes its files the current ones, reloads them and goes on
// to the story level select page. Deleting a slot takes a second click on
// the red "Confirm" that replaces its "Delete"; a press and release anywhere
// else withdraws the question. An empty slot shows no "Delete". The slots
// sit on a dark panel: the page lies over the clock tower.
class FileSelectPageHandler : public MainMenuPageHandler {
public:
    static const int slotCount = 3;

    explicit FileSelectPageHandler(MainMenuLoop& owner);
    ~FileSelectPageHandler() override;

    void build() override;
    void layout() override;
    // The panel behind the slots.
    void renderBehindWidgets() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    // The slot labels are read from the files again; no delete stays pending.
    void onEnter() override;
    void setUserFileDirectory(const std::string& directory) override;
    void mouseButtonDown(int button, const Math::Vector2& position) override;
    void mouseButtonUp(int button, const Math::Vector2& position) override;

    // "File <slot + 1>: " and the name of the slot's next story level,
    // "Finished" past the last one, or "Empty" without a progress.
    std::string fileLabel(int slot) const;
    // -1 when no delete waits for its confirmation.
    int getPendingDelete() const { return pendingDelete; }

    // The bare file names of a slot, relative to the user-file directory.
    static std::string filePreferencesName(int slot);
    static std::string fileInputMappingName(int slot);

private:
    // The story progress the slot's preference file holds (0 for a negative
    // one); false for an empty slot.
    bool readProgress(int slot, int& progress) const;
    void setFileLabel(int slot);
    void refreshFileLabels();
    void setDeleteLabel(int slot);
    void cancelDelete();
    void deleteSaveFile(int slot);
    void chooseSlot(int slot);
    // The slot whose button that is, or -1.
    int slotOf(const GUI::ClickableWidget& widget,
               const std::shared_ptr<GUI::TextureRowSequenceWidget> (&buttons)[slotCount]) const;

    Text::TextStyle saveFileStyle;
    std::shared_ptr<GUI::TextureRowSequenceWidget> fileButtons[slotCount];
    std::shared_ptr<GUI::TextureRowSequenceWidget> deleteButtons[slotCount];
    int pendingDelete;
    bool cancelArmed;  // the mouse went down outside the pending "Confirm"
    std::string userFileDirectory;
};

}  // namespace TWGame
}  // namespace Project
