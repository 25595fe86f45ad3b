#pragma once

#include <memory>

#include "foundation/input/GameAction.h"
#include "game/menu/PauseMenuPageHandler.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace GUI {
class TextureRowSequenceWidget;
}
namespace Input {
class InputAction;
}

namespace TWGame {

// The pause menu's controls page: the fourteen game actions in two columns,
// each row showing the input bound first to it in player slot 0. Clicking a
// row waits for the next key pressed or held, wheel movement or mouse button
// pressed, which then becomes the action's only binding; Escape cancels the
// wait and nothing else. "Restore Defaults" reloads
// the default mapping; "Back" saves the mapping and returns to the main
// pause page.
class PauseControlPageHandler : public PauseMenuPageHandler {
public:
    // Escape ends a capture without binding; F1 to F5 are the game's own keys.
    static const int escapeKey = 27;
    static const int firstReservedFunctionKey = 282;
    static const int lastReservedFunctionKey = 286;

    explicit PauseControlPageHandler(PauseMenu& owner);
    ~PauseControlPageHandler() override;

    void build() override;
    void layout() override;
    // The capture step.
    void update(const Timing::Time& elapsed) override;
    // While capturing, every key is taken: a key press becomes the binding
    // even when it is released before the next update, Escape and the
    // reserved keys end the capture.
    bool onKeyDown(int key) override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    // Ends a capture and relabels every row.
    void refresh() override;

    // Empties slot 0 and loads the default mapping file into it; a capture
    // in progress goes on.
    void restoreDefaults();
    // When capturing: the captured row shows its binding again and the
    // capture ends.
    void endCapture();
    bool isCapturing() const { return captureIndex < Input::gameActionCount; }
    // The action being captured; gameActionCount when none.
    int getCaptureIndex() const { return captureIndex; }

    // "<display name>: <i>" and the display name of the action's first
    // binding in slot 0 (nothing after the tag without a binding).
    static std::string rowLabel(int action);

private:
    // A key ends the capture (Escape, the reserved keys) or becomes the binding.
    void captureKey(int key);
    void relabelRow(int action);
    void relabelRows();
    // The binding replaces every binding of the captured action, then the
    // capture ends.
    void bind(const Input::InputAction& binding);

    std::shared_ptr<GUI::TextureRowSequenceWidget> rows[Input::gameActionCount];
    int captureIndex;
    Text::TextStyle rowStyle;
    bool mouseCaptured;   // an update bound a mouse button; its release is no click
    bool captureStarted;  // a click started the capture in this frame
};

}  // namespace TWGame
}  // namespace Project
