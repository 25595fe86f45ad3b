#pragma once

// Shared by the text tests: the services a formatted text looks things up
// in (settings, resources with the font and sprite types, input), fonts
// without files (so that nothing is rendered and no GL is needed), a tag
// handler that records, and a readable form of a laid-out sequence.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputAction.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/text/CustomTagHandler.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureSequence.h"
#include "graphics/texture/TextureSequenceItem.h"

namespace TextTest {

using namespace Project;

// A binding whose display name is fixed, so that key names need no SDL.
class NamedAction : public Input::InputAction {
public:
    explicit NamedAction(const std::string& name) : Input::InputAction(0, 1), name(name) {}
    int getType() const override { return Input::keyActionType; }
    std::shared_ptr<Input::InputAction> clone() const override { return std::make_shared<NamedAction>(name); }
    bool isDown() const override { return false; }
    std::string getDisplayName() const override { return name; }

private:
    std::string name;
};

struct RecordedTag {
    std::string name;
    std::string content;
    int32_t position;
};

class RecordingTagHandler : public Text::CustomTagHandler {
public:
    void handleTag(const std::string& name, const std::string& content, int32_t position) override {
        tags.push_back(RecordedTag{name, content, position});
    }
    std::vector<RecordedTag> tags;
};

// Settings (the default font "plain"), a resource manager whose font list
// holds "plain" (10 points) and "plainBig" (20 points), both without files,
// and an input manager whose player 0 has "jump" bound to a key named
// "SPACE BAR".
class TextServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Text::FontResourceMap::registerResourceType();
        Texture::SpriteResourceMap::registerResourceType();
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        settings->set("font.defaultFontName", Setting::SettingValue(std::string("plain")));
        Setting::SettingManager::setInstance(settings);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        std::istringstream fonts("{plain} {} {} {} {} 2 10 {} 20 Big");
        resources->getResourceMap(Resource::fontType)->readList(fonts, "", false);
        input = std::make_shared<Input::GlobalInputManager>();
        Input::GlobalInputManager::setInstance(input);
        input->getMapper(0)->bindAction(Input::jumpAction, NamedAction("SPACE BAR"));
    }

    std::shared_ptr<const Text::Font> font(const std::string& name) const {
        return std::dynamic_pointer_cast<const Text::Font>(resources->getResource(Resource::fontType, name));
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Input::GlobalInputManager> input;
};

// Keeps every item exactly as the layout asked for it (a gap of width 0
// included), in one row: what the sequencer emitted, nothing placed.
class RecordingSequence : public Texture::TextureSequence {
public:
    double getWidth() const override { return 0; }
    double getBottom() const override { return 0; }
    bool addObject(const std::weak_ptr<Texture::TextureObject>& texture,
                   const OpenGL::ColorPack& colors) override {
        if (texture.expired()) return false;
        return addItem(std::make_shared<Texture::TextureSequenceObjectItem>(texture, colors));
    }
    void addSpacing(double width) override {
        addItem(std::make_shared<Texture::TextureSequenceSpacingItem>(Math::Vector2(width, 0)));
    }
    void addBreak(double height) override { addItem(std::make_shared<Texture::TextureSequenceBreakItem>(height)); }
};

// One token per item: a word as its text, "/b", "/i" or "/bi" after it for
// its style and "@font" when it is not in the default font; a sprite as
// [sprite]; a gap as _; a break as |height.
inline std::string describe(const Texture::TextureSequence& sequence, const std::string& defaultFont = "plain") {
    std::ostringstream out;
    for (uint32_t i = 0; i < sequence.getItemCount(); ++i) {
        const Texture::TextureSequenceItem& item = sequence.getItem(i);
        if (i > 0) out << ' ';
        std::shared_ptr<Texture::TextureObject> texture = item.getTexture();
        if (const auto* text = dynamic_cast<const Texture::StringTexture*>(texture.get())) {
            out << text->getText();
            static const char* const styles[] = {"", "/i", "/b", "/bi"};
            int32_t style = text->getStyle().getStyleIndex();
            if (style > 0 && style < 4) out << styles[style];
            const auto& font = text->getStyle().getFont();
            if (!font) {
                out << "@none";
            } else if (font->getName() != defaultFont) {
                out << '@' << font->getName();
            }
        } else if (texture) {
            out << "[sprite]";
        } else if (const auto* lineBreak = dynamic_cast<const Texture::TextureSequenceBreakItem*>(&item)) {
            out << '|' << lineBreak->getBreakHeight();
        } else {
            out << '_';
        }
    }
    return out.str();
}

}  // namespace TextTest
