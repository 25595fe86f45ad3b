#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace GUI {
class ClickableWidget;
class GUIPageHost;
class SliderWidget;
class TextureRowSequenceWidget;
}  // namespace GUI
namespace Resource {
class ResourcePathArray;
}

namespace TWGame {

// What the main menu's settings page and the pause menu's share: five video
// options, each a button that shows its value and steps it when clicked, and
// a volume slider for each audio channel. Every change is written to its
// setting (or the channel's volume) at once; the page saves nothing itself,
// leaving is left to goBack. A page derives from its own page base and this,
// through SettingPage.
class SettingPageHandler {
public:
    enum Option {
        fullscreenOption = 0,
        multisampleOption = 1,
        viewAreaOption = 2,
        particlesOption = 3,
        bgLightsOption = 4,
        optionCount = 5
    };
    static const int channelCount = 3;

    // Looks the view area names ("setting/viewAreaNames") up.
    SettingPageHandler();
    virtual ~SettingPageHandler();

    // Leaves the page; nothing here.
    virtual void goBack();
    // A box of the page's area: widthFraction of its width, centred, between
    // bottomFraction and topFraction of its height.
    virtual Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction,
                                            double bottomFraction) const = 0;

    // Creates the page's items and registers them with the host.
    void build(GUI::GUIPageHost& host);
    void layout(GUI::GUIPageHost& host);
    // An option's button steps that option; "back" goes back.
    void onButtonClicked(GUI::ClickableWidget& widget);
    // A moved volume slider sets and stores its channel's volume.
    void onSliderChanged(GUI::SliderWidget& slider);
    // Relabels the options and puts every slider at its stored volume.
    void refresh();

    // The option's label text followed by the value it shows.
    std::string optionLabel(int option) const;
    // Flips a bool option, steps the view area to the next name; then
    // relabels the option's button.
    void toggleOption(int option);

    // The widget names and setting keys of the options; empty outside them.
    static std::string optionName(int option);
    static std::string optionSettingKey(int option);
    // The names of the widgets of both columns: the two headings, the
    // options, and each channel's label and slider.
    static std::vector<std::string> contentWidgetNames();

private:
    void relabel(int option);

    Text::TextStyle defaultStyle;
    std::shared_ptr<GUI::TextureRowSequenceWidget> optionWidgets[optionCount];
    std::shared_ptr<GUI::SliderWidget> volumeSliders[channelCount];
    std::shared_ptr<const Resource::ResourcePathArray> viewAreaNames;
    // The page moves its own sliders (build, refresh): those moves store
    // nothing, only the player's do.
    bool movingSliders;
};

}  // namespace TWGame
}  // namespace Project
