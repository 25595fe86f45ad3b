/*
 * The settings page shared by both menus: five video options as clickable text that cycles its
 * setting, and one volume slider per audio channel. The page base supplies host and boxes. build
 * creates the widgets, refresh rereads settings and volumes into them, and clicks and slider moves
 * write straight back to the setting or audio manager. movingSliders marks stretches where the
 * code itself sets slider values, so those moves are not stored.
 */
#include "game/menu/SettingPageHandler.h"

#include <cstdint>

#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MenuPageHandler.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/HorizontalSliderWidget.h"
#include "graphics/gui/TextureRowSequenceWidget.h"

namespace Project {
namespace TWGame {

namespace {

// One row of the video column; name is also the widget name clicks are matched against.
struct OptionInfo {
    const char* name;
    const char* label;
    const char* settingKey;
    const char* onText;  // null for the view area, whose value is a name
    const char* offText;
};

// Indexed like optionWidgets; a non-null onText makes a boolean option, a null one an index into
// viewAreaNames.
const OptionInfo options[SettingPageHandler::optionCount] = {
    {"fullscreen", "Fullscreen: <i>", "display.fullscreen", "On", "Off"},
    {"multisample", "Multisampling: <i>", "display.multisample", "On", "Off"},
    {"viewArea", "View Area: <i>", "camera.viewAreaIndex", nullptr, nullptr},
    {"particles", "Particles: <i>", "particle.settingHigh", "High", "Low"},
    {"bgLights", "Background Lighting: <i>", "render.drawBGLights", "On", "Off"},
};

// Guards the helpers that accept any int.
bool isOption(int option) { return option >= 0 && option < SettingPageHandler::optionCount; }

}  // namespace

// viewAreaNames stays empty without the resource manager or the path array; the view-area option
// then shows only its label and never changes.
SettingPageHandler::SettingPageHandler() : defaultStyle(menuTextStyle("pauseMenu.defaultFont")), movingSliders(false) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (resources) {
        viewAreaNames = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
            resources->getResource(Resource::pathArrayType, "setting/viewAreaNames"));
    }
}

SettingPageHandler::~SettingPageHandler() {}

void SettingPageHandler::goBack() {}

// Out-of-range options give an empty string.
std::string SettingPageHandler::optionName(int option) { return isOption(option) ? options[option].name : ""; }

std::string SettingPageHandler::optionSettingKey(int option) {
    return isOption(option) ? options[option].settingKey : "";
}

// The names of every widget build makes except the back button and page header: both section
// headers, the options, and each channel's slider and its header.
std::vector<std::string> SettingPageHandler::contentWidgetNames() {
    std::vector<std::string> names = {"videoHeader", "audioHeader"};
    for (int option = 0; option < optionCount; ++option) names.push_back(options[option].name);
    for (int channel = 0; channel < channelCount; ++channel) {
        names.push_back(Audio::audioChannelName(channel));
        names.push_back(Audio::audioChannelName(channel) + "Header");
    }
    return names;
}

void SettingPageHandler::build(GUI::GUIPageHost& host) {
    const Text::TextStyle buttonStyle = menuTextStyle("pauseMenu.buttonFont");
    const Text::TextStyle headerStyle = menuTextStyle("pauseMenu.headerFont");

    auto main = std::make_shared<GUI::BoxLayout>("settingMainLayout", GUI::BoxLayout::horizontal);
    main->setSpacing(20.0);
    auto left = std::make_shared<GUI::BoxLayout>("settingLeftLayout", GUI::BoxLayout::vertical);
    left->setSpacing(60.0);
    auto right = std::make_shared<GUI::BoxLayout>("settingRightLayout", GUI::BoxLayout::vertical);
    right->setSpacing(60.0);
    main->addItem(left, 1.0);
    main->addItem(right, 1.0);

    left->addItem(makeMenuText("videoHeader", &host, "Video", buttonStyle, false), 1.0);
    auto video = std::make_shared<GUI::BoxLayout>("videoSettingLayout", GUI::BoxLayout::vertical);
    video->setSpacing(10.0);
    for (int option = 0; option < optionCount; ++option) {
        optionWidgets[option] = makeMenuText(options[option].name, &host, optionLabel(option), defaultStyle, true);
        video->addItem(optionWidgets[option], 1.0);
    }
    left->addItem(video, 10.0);

    right->addItem(makeMenuText("audioHeader", &host, "Audio", buttonStyle, false), 1.0);
    auto audio = std::make_shared<GUI::BoxLayout>("audioSettingLayout", GUI::BoxLayout::vertical);
    audio->setSpacing(10.0);
    const Audio::GlobalAudioManager* audioManager = Audio::GlobalAudioManager::getInstance();
    // If setValue reaches onSliderChanged, the flag makes it return, so building writes no volume
    // back.
    movingSliders = true;
    for (int channel = 0; channel < channelCount; ++channel) {
        const std::string channelName = Audio::audioChannelName(channel);
        audio->addItem(makeMenuText(channelName + "Header", &host, Audio::audioChannelDisplayName(channel),
                                    defaultStyle, false),
                       1.0);
        // The slider is named by its channel, which onSliderChanged matches against.
        auto slider = std::make_shared<GUI::HorizontalSliderWidget>(channelName, &host);
        slider->setVerticalAlignment(GUI::GUIItem::alignTop);
        if (audioManager) slider->setValue(audioManager->getChannelVolume(channel));
        audio->addItem(slider, 2.0);
        volumeSliders[channel] = slider;
    }
    movingSliders = false;
    right->addItem(audio, 10.0);

    // back and header go straight onto the host so layout can place them by name.
    host.addItem(makeMenuText("back", &host, "Back", buttonStyle, true));
    auto header = makeMenuText("header", &host, "Settings", headerStyle, false);
    header->setVerticalAlignment(GUI::GUIItem::alignTop);
    host.addItem(header);
    host.addItem(main);
}

void SettingPageHandler::layout(GUI::GUIPageHost& host) {
    // The same header and content boxes as the controls page; back sits between 5% and 20% of the
    // height.
    host.placeItem("header", layoutBox(1.0, 0.95, 0.9));
    host.placeItem("back", layoutBox(1.0, 0.2, 0.05));
    host.placeItem("settingMainLayout", layoutBox(0.8, 0.8, 0.325));
}

void SettingPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    const std::string& name = widget.getName();
    // Option names are matched first, and a matched click returns before the back check.
    for (int option = 0; option < optionCount; ++option) {
        if (name == options[option].name) {
            toggleOption(option);
            return;
        }
    }
    if (name == "back") goBack();
}

void SettingPageHandler::onSliderChanged(GUI::SliderWidget& slider) {
    // Ignores changes the code makes itself during build and refresh.
    if (movingSliders) return;
    Audio::GlobalAudioManager* audio = Audio::GlobalAudioManager::getInstance();
    if (!audio) return;
    for (int channel = 0; channel < channelCount; ++channel) {
        if (slider.getName() == Audio::audioChannelName(channel)) {
            // The scaled value becomes the channel's stored volume; sliders named after no channel
            // are ignored.
            audio->storeChannelVolume(channel, static_cast<float>(slider.getScaledValue()));
            return;
        }
    }
}

void SettingPageHandler::refresh() {
    // Labels are rebuilt from current settings, then sliders move to the stored volume settings.
    for (int option = 0; option < optionCount; ++option) relabel(option);
    const Audio::GlobalAudioManager* audio = Audio::GlobalAudioManager::getInstance();
    if (!audio) return;
    movingSliders = true;
    for (int channel = 0; channel < channelCount; ++channel) {
        if (volumeSliders[channel]) volumeSliders[channel]->setValue(audio->readChannelVolumeSetting(channel));
    }
    movingSliders = false;
}

std::string SettingPageHandler::optionLabel(int option) const {
    if (!isOption(option)) return std::string();
    const OptionInfo& info = options[option];
    const Setting::SettingHandle setting = Setting::findSetting(info.settingKey);
    // Example: fullscreen set gives "Fullscreen: <i>On".
    if (info.onText) return std::string(info.label) + (setting.getBool() ? info.onText : info.offText);
    // Without names the view-area label stands alone.
    if (!viewAreaNames || viewAreaNames->isEmpty()) return info.label;
    // A negative index counts as the large unsigned number it is.
    const uint32_t index = static_cast<uint32_t>(setting.getInt()) % viewAreaNames->size();
    // With three names, setting 4 shows name 1 and setting -1, read as 4294967295, shows name 0.
    return info.label + viewAreaNames->get(index);
}

void SettingPageHandler::toggleOption(int option) {
    if (!isOption(option)) return;
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (!settings) return;
    const OptionInfo& info = options[option];
    const Setting::SettingHandle setting = settings->get(info.settingKey);
    if (info.onText) {
        // Booleans are written as int 0 or 1, the opposite of the current getBool.
        settings->set(info.settingKey, Setting::SettingValue(static_cast<int32_t>(setting.getBool() ? 0 : 1)));
    } else if (viewAreaNames && !viewAreaNames->isEmpty()) {
        // Steps to the next name and wraps: with three names, 2 becomes 0. Without names the
        // setting stays as it is.
        const uint32_t next = (static_cast<uint32_t>(setting.getInt()) + 1u) % viewAreaNames->size();
        settings->set(info.settingKey, Setting::SettingValue(static_cast<int32_t>(next)));
    }
    // Relabelled even when the setting did not change.
    relabel(option);
}

void SettingPageHandler::relabel(int option) {
    // No range check: callers pass only valid options; a widget not built yet is skipped.
    if (optionWidgets[option]) optionWidgets[option]->replaceText(optionLabel(option), defaultStyle);
}

}  // namespace TWGame
}  // namespace Project
