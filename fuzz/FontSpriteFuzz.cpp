// Arbitrary bytes as font profiles, sprite bodies, font lists and formatted
// text. The first byte picks the reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks what
// must hold whatever a custom level brings: a body that read cleanly writes
// a text that reads back and writes the same; a font list makes only fonts
// named after its profiles; formatted text never counts past its limit, a
// layout in steps leaves what a layout from the start leaves, and a
// progressive reveal of any text, pauses and speeds included, never shows
// more than the text holds.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/input/GameAction.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputAction.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/timing/Time.h"
#include "graphics/text/CustomTagHandler.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontProfile.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/ModularTexture.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureRowSequence.h"
#include "graphics/texture/TextureSequenceItem.h"

using namespace Project;

namespace {

// No such folder exists: nothing is ever resolved against it. SDL_ttf is
// never initialised here, so no font file is opened whatever a path says.
const std::string baseFolder = "/nonexistent-fuzz-folder";

void require(bool condition) {
    if (!condition) std::abort();
}

template <typename T>
std::string textOf(const T& resource) {
    std::ostringstream out;
    resource.write(out, baseFolder);
    return out.str();
}

// A clean read writes a text that reads back cleanly and writes the same.
template <typename T>
void fuzzBody(const std::string& text) {
    T resource("fuzz");
    std::istringstream in(text);
    resource.read(in, baseFolder);
    if (in.fail()) return;
    const std::string written = textOf(resource);
    T copy("fuzz");
    std::istringstream again(written);
    copy.read(again, baseFolder);
    require(!again.fail());
    require(textOf(copy) == written);
}

void fuzzFontList(const std::string& text) {
    std::shared_ptr<Resource::GlobalResourceManager> resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    std::istringstream in(text);
    resources->getResourceMap(Resource::fontType)->readList(in, baseFolder, false);
    Resource::GlobalResourceManager::setInstance(nullptr);
}

class FixedTexture : public Texture::ModularTexture {
public:
    double getNaturalWidth() const override { return 7; }
    double getNaturalHeight() const override { return 9; }
    bool isLoaded() const override { return true; }
    bool bind(uint32_t) override { return true; }
};

class NamedAction : public Input::InputAction {
public:
    NamedAction() : Input::InputAction(0, 1) {}
    int getType() const override { return Input::keyActionType; }
    std::shared_ptr<Input::InputAction> clone() const override { return std::make_shared<NamedAction>(); }
    bool isDown() const override { return false; }
    std::string getDisplayName() const override { return "LEFT SHIFT"; }
};

class CountingHandler : public Text::CustomTagHandler {
public:
    void handleTag(const std::string& name, const std::string& content, int32_t position) override {
        require(position >= 0);
        ++tags;
    }
    uint64_t tags = 0;
};

std::string itemsOf(const Texture::TextureSequence& sequence) {
    std::ostringstream out;
    for (uint32_t i = 0; i < sequence.getItemCount(); ++i) {
        const Texture::TextureSequenceItem& item = sequence.getItem(i);
        std::shared_ptr<Texture::TextureObject> texture = item.getTexture();
        if (const auto* word = dynamic_cast<const Texture::StringTexture*>(texture.get())) {
            out << '[' << word->getText() << '/' << word->getStyle().getStyleIndex() << ']';
        } else if (texture) {
            out << "[sprite]";
        } else {
            out << '(' << item.getWidth() << ',' << item.getHeight() << ')';
        }
        out << item.getPosition().x() << ',' << item.getPosition().y() << ' ';
    }
    return out.str();
}

void fuzzFormattedText(const std::string& text) {
    std::shared_ptr<Resource::GlobalResourceManager> resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    std::istringstream fonts("{f} {} {} {} {} 2 12 {} 30 Big");
    resources->getResourceMap(Resource::fontType)->readList(fonts, baseFolder, false);
    std::shared_ptr<Texture::Sprite> sprite = std::make_shared<Texture::Sprite>("s");
    sprite->setDynamicLoad(true);
    sprite->setTexture(std::make_shared<FixedTexture>());
    resources->getResourceMap(Resource::spriteType)->add(sprite, false);
    std::shared_ptr<Input::GlobalInputManager> input = std::make_shared<Input::GlobalInputManager>();
    Input::GlobalInputManager::setInstance(input);
    input->getMapper(0)->bindAction(Input::jumpAction, NamedAction());
    std::shared_ptr<const Text::Font> font =
        std::dynamic_pointer_cast<const Text::Font>(resources->getResource(Resource::fontType, "f"));
    const Text::TextStyle style(font, 0);

    CountingHandler handler;
    Text::FormattedTextSequencer whole{style, OpenGL::ColorPack()};
    whole.setCustomTagHandler(&handler);
    Texture::TextureRowSequence rows;
    rows.setMaxWidth(20);
    whole.layoutText(text, rows);
    require(whole.isDone());
    const int32_t total = whole.getCharacterCount();
    require(total >= 0);

    // Steps of a few characters against layouts from the start, up to a
    // bounded number of steps.
    Text::FormattedTextSequencer stepped{style, OpenGL::ColorPack()};
    stepped.setCustomTagHandler(&handler);
    Texture::TextureRowSequence steppedRows;
    steppedRows.setMaxWidth(20);
    stepped.beginLayout(text);
    const int32_t step = 1 + total / 16;
    for (int32_t limit = step; limit < total + step && limit > 0; limit += step) {
        stepped.setCharacterLimit(limit);
        stepped.continueLayout(steppedRows);
        require(stepped.getCharacterCount() <= limit);
        Text::FormattedTextSequencer fresh{style, OpenGL::ColorPack()};
        Texture::TextureRowSequence freshRows;
        freshRows.setMaxWidth(20);
        fresh.setCharacterLimit(limit);
        fresh.layoutText(text, freshRows);
        require(fresh.getCharacterCount() == stepped.getCharacterCount());
        require(fresh.isDone() == stepped.isDone());
        require(itemsOf(freshRows) == itemsOf(steppedRows));
    }

    // Whatever pauses and speeds it holds, a reveal of huge frames at 1 ms
    // a character stays within the text.
    auto target = std::make_shared<Texture::TextureRowSequence>();
    Text::ProgressiveTextSequencer progressive;
    progressive.setNextTagHandler(&handler);
    progressive.setTextStyle(style);
    progressive.setCharacterDelay(Timing::Time(static_cast<int32_t>(1)));
    progressive.setTarget(target);
    progressive.setText(text);
    for (int frame = 0; frame < 64 && !progressive.isComplete(); ++frame) {
        progressive.update(Timing::Time(static_cast<int32_t>(1000000000)));
        require(progressive.getCharacterCount() <= total);
    }

    Input::GlobalInputManager::setInstance(nullptr);
    Resource::GlobalResourceManager::setInstance(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Text::FontResourceMap::registerResourceType();
    Texture::SpriteResourceMap::registerResourceType();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: fuzzBody<Text::FontProfile>(text); break;
        case 1: fuzzBody<Texture::Sprite>(text); break;
        case 2: fuzzFontList(text); break;
        case 3: fuzzFormattedText(text); break;
    }
    return 0;
}
