/*
 * Shared helpers for menu pages. The base handler plays the click for every button. It cuts
 * proportional boxes out of whatever layoutArea a subclass returns, places host items in them by
 * name, and raises the save-preferences trigger. The free functions build shared pieces: a font
 * style, a text button or label, the joint box of named widgets, the dark panel behind text and a
 * sprite's texture. Each quietly gives an empty result when its global manager is missing.
 */
#include "game/menu/MenuPageHandler.h"

#include <GL/glew.h>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/text/Font.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace TWGame {

MenuPageHandler::MenuPageHandler() {}

MenuPageHandler::~MenuPageHandler() {}

// Every button makes the same sound, whichever widget it is; nothing plays without the audio
// singleton.
void MenuPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    GlobalGUIAudio* audio = GlobalGUIAudio::getInstance();
    if (audio) audio->playSound(GlobalGUIAudio::buttonClickSound);
}

Spatial::AlignedBox2D MenuPageHandler::layoutBox(double widthFraction, double topFraction,
                                                 double bottomFraction) const {
    // Example: an area from (0,0) to (800,600) with widthFraction 0.8, topFraction 0.8 and
    // bottomFraction 0.325 gives x 80 to 720 and y 195 to 480, so boxes scale with the area.
    const Spatial::AlignedBox2D area = layoutArea();
    const double x0 = area.getMinX();
    const double y0 = area.getMinY();
    const double w = area.getWidth();
    const double h = area.getHeight();
    // The box spans both corners in any order, so a top below the bottom still works.
    return Spatial::AlignedBox2D(Math::Vector2(x0 + w * (0.5 - 0.5 * widthFraction), y0 + h * bottomFraction),
                                 Math::Vector2(x0 + w * (0.5 + 0.5 * widthFraction), y0 + h * topFraction));
}

// False both when no host is attached and when the host refuses the name.
bool MenuPageHandler::placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const {
    GUI::GUIPageHost* host = getHost();
    return host && host->placeItem(name, box);
}

// Only raises the trigger; whatever handles it does the saving.
void MenuPageHandler::requestSavePreferences() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::SavePreferencesTrigger);
}

Text::TextStyle menuTextStyle(const std::string& fontSettingKey) {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // The fallback style comes back when a manager is missing or the resource is absent or not a
    // font.
    if (!settings || !resources) return Text::TextStyle(0);
    const std::string fontName = settings->get(fontSettingKey).getString();
    std::shared_ptr<const Text::Font> font =
        std::dynamic_pointer_cast<const Text::Font>(resources->getResource(Resource::fontType, fontName));
    return font ? Text::TextStyle(font, 0) : Text::TextStyle(0);
}

std::shared_ptr<GUI::TextureRowSequenceWidget> makeMenuText(const std::string& name, GUI::GUIPageHost* host,
                                                            const std::string& text, const Text::TextStyle& style,
                                                            bool clickable) {
    // The widget is only created; the caller adds it to the host or a layout. Headers pass false
    // and stay disabled.
    auto widget = std::make_shared<GUI::TextureRowSequenceWidget>(name, host);
    widget->setEnabled(clickable);
    widget->setText(text, style);
    return widget;
}

bool widgetsBox(const GUI::GUIPageHost& host, const std::vector<std::string>& names, Spatial::AlignedBox2D& box) {
    // found tells whether box was overwritten yet: the first present widget replaces the caller's
    // box, later ones widen it, and missing names are skipped. Boxes (0,0)-(10,10) and
    // (20,5)-(30,40) give (0,0)-(30,40).
    bool found = false;
    for (const std::string& name : names) {
        std::shared_ptr<GUI::GUIWidget> widget = host.getWidget(name);
        if (!widget) continue;
        if (found) {
            box.includeBounds(widget->getWidgetBox());
        } else {
            box = widget->getWidgetBox();
            found = true;
        }
    }
    return found;
}

void drawMenuPanel(const Spatial::AlignedBox2D& box) {
    Spatial::AlignedBox2D panel = box;
    // growBy gets twice the setting on each axis. The texture is unbound so both boxes draw in
    // flat colour. The colour ends opaque white so later drawing is not tinted.
    const double margin = 2.0 * Setting::findSetting("mainMenu.panelMargin").getDouble();
    panel.growBy(margin, margin);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(0.0f, 0.0f, 0.0f, Setting::findSetting("mainMenu.panelAlpha").getFloat());
    OpenGL::drawBox(panel, true);
    glColor4f(1.0f, 1.0f, 1.0f, 0.15f);
    OpenGL::drawBox(panel, false);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

std::shared_ptr<Texture::TextureObject> menuSpriteTexture(const std::string& spriteName) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return nullptr;
    // A missing resource and one that is not a sprite both give an empty pointer.
    std::shared_ptr<const Texture::Sprite> sprite = std::dynamic_pointer_cast<const Texture::Sprite>(
        resources->getResource(Resource::spriteType, spriteName));
    return sprite ? sprite->getTexture() : nullptr;
}

}  // namespace TWGame
}  // namespace Project
