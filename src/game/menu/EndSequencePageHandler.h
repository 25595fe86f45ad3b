#pragma once

#include <memory>

#include "foundation/container/List.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "game/menu/MainMenuPageHandler.h"

namespace Project {
namespace GUI {
class GUIItem;
}

namespace TWGame {

// Page 6, after the last story level: a run of slides, each faded in from
// black, held, faded out and followed by a moment of black; after the last
// one the story level select page. Every visit runs it from its first slide.
class EndSequencePageHandler : public MainMenuPageHandler {
public:
    explicit EndSequencePageHandler(MainMenuLoop& owner);
    ~EndSequencePageHandler() override;

    // The slides come and go as the sequence runs: nothing to build.
    void layout() override;
    void update(const Timing::Time& elapsed) override;
    // Black under the slide.
    void renderBehindWidgets() override;
    // Black over the slide by overlayAlpha: the fades.
    void renderOverlay() override;
    // Starts the sequence again from its first slide.
    void onEnter() override;

    // 2 fades + the time a slide stays + the black after it, in ms.
    std::int32_t slideDuration() const;
    // How much black covers the slide, by its time left.
    float overlayAlpha() const;
    // The next slide, when there is one: shown, timed and laid out.
    bool showNextSlide();
    // Drops the shown slide for the next one; false when none follows.
    bool advance();

    const Timing::Time& getSlideTimer() const { return slideTimer; }
    uint32_t getSlideCount() const { return slides.size(); }
    // Empty when no slide is shown.
    std::shared_ptr<GUI::GUIItem> getCurrentSlide() const;

private:
    // The slides, each a picture of "menu/endSequenceSlides" over its
    // caption of "menu/endSequenceCaptions".
    void buildSlides();

    Container::List<std::shared_ptr<GUI::GUIItem>> slides;  // the front one is shown
    Timing::Time slideTimer;                                 // time left of the shown slide
    Setting::SettingHandle fadeDuration;
    Setting::SettingHandle lingerDuration;
    Setting::SettingHandle advanceDelay;
};

}  // namespace TWGame
}  // namespace Project
