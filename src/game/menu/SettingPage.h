#pragma once

#include "game/menu/SettingPageHandler.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace TWGame {

// A settings page on the page base of its menu (MainMenuPageHandler or
// PauseMenuPageHandler): its page operations hand the page's host and layout
// boxes to the SettingPageHandler mix-in, and a click makes the menu's click
// before the mix-in reads it. What differs between the two settings pages
// (where leaving goes, when the values are shown afresh) stays with each.
template <class PageBase>
class SettingPage : public PageBase, public SettingPageHandler {
public:
    using PageBase::PageBase;

    void build() override {
        if (this->getHost()) SettingPageHandler::build(*this->getHost());
    }
    void layout() override {
        if (this->getHost()) SettingPageHandler::layout(*this->getHost());
    }
    void onButtonClicked(GUI::ClickableWidget& widget) override {
        PageBase::onButtonClicked(widget);
        SettingPageHandler::onButtonClicked(widget);
    }
    void onSliderChanged(GUI::SliderWidget& slider) override { SettingPageHandler::onSliderChanged(slider); }
    // Inside the page base's layout area.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction,
                                    double bottomFraction) const override {
        return PageBase::layoutBox(widthFraction, topFraction, bottomFraction);
    }
};

}  // namespace TWGame
}  // namespace Project
