/*
 * Walks the source text one character at a time and gathers letters into a pending word. A blank,
 * a tag, an escaped line break or the end of the text turns that word into a string texture. Tags
 * read their content from a string stream and push onto three stacks: styles, colour packs, and
 * the tag types that closing tags pop. The Source struct keeps the position, the escape state,
 * half-emitted key names and the cut word. This lets continueLayout replay the sequence and resume
 * exactly where run stopped.
 */
#include "graphics/text/FormattedTextSequencer.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "foundation/input/GameAction.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/Color.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureSequence.h"
#include "graphics/texture/TextureSequenceItem.h"

namespace Project {
namespace Text {

namespace {

// The blanks a formatted read skips.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// These are the tags that push a level onto the tag stack, so that a later closing tag has
// something to pop. Break, sprite and input tags push nothing.
bool isStackedTag(FormattedTextSequencer::TagType type) {
    switch (type) {
        case FormattedTextSequencer::boldTag:
        case FormattedTextSequencer::italicTag:
        case FormattedTextSequencer::fontTag:
        case FormattedTextSequencer::colorTag:
        case FormattedTextSequencer::glowTag:
        case FormattedTextSequencer::allColorsTag:
            return true;
        default:
            return false;
    }
}

// A colour in one of the colour text forms; false (colour untouched) when
// the content holds none.
bool readTagColor(std::istream& in, OpenGL::Color& color) {
    // The first non-blank character is read only to check the form and is then put back, so that
    // readColor sees the whole colour text.
    char form = 0;
    if (!(in >> form)) return false;
    in.unget();
    if (form != 'f' && form != 'i' && form != '#') return false;
    OpenGL::readColor(in, color);
    return !in.fail();
}

// Appends the item again through the sequence's own operations, so that it
// is placed as if it had just been laid out.
void addAgain(Texture::TextureSequence& sequence, const Texture::TextureSequenceItem& item) {
    // Items are told apart by what they hold. A texture is re-added as an object with its colour
    // pack, or a default pack when it has none. A break item keeps its height, and anything else
    // comes back as spacing of its width.
    std::shared_ptr<Texture::TextureObject> texture = item.getTexture();
    if (texture) {
        const OpenGL::ColorPack* colors = item.getColorPack();
        sequence.addObject(texture, colors ? *colors : OpenGL::ColorPack());
    } else if (const auto* lineBreak = dynamic_cast<const Texture::TextureSequenceBreakItem*>(&item)) {
        sequence.addBreak(lineBreak->getBreakHeight());
    } else {
        sequence.addSpacing(item.getWidth());
    }
}

}  // namespace

FormattedTextSequencer::FormattedTextSequencer(const TextStyle& defaultStyle, const OpenGL::ColorPack& defaultColors)
    : defaultStyle(defaultStyle),
      defaultColors(defaultColors),
      customTagHandler(nullptr),
      scale(1.0),
      spaceWidth(0),
      count(0),
      characterLimit(0),
      done(false),
      stopRequested(false),
      target(nullptr) {}

void FormattedTextSequencer::setScale(double factor) { scale = std::fabs(factor); }

void FormattedTextSequencer::reset() {
    count = 0;
    done = false;
}

void FormattedTextSequencer::layoutText(const std::string& text, Texture::TextureSequence& sequence) {
    // The stacks are cleared before the run and again after it, so tags this text leaves open do
    // not carry into the next layout. The flushWord after run emits the last word even when the
    // limit stopped the run.
    beginLayout(text);
    target = &sequence;
    run();
    flushWord();
    target = nullptr;
    clearLayoutState();
}

void FormattedTextSequencer::beginLayout(const std::string& text) {
    clearLayoutState();
    source.text = text;
    done = false;
    updateSpaceWidth();
}

void FormattedTextSequencer::continueLayout(Texture::TextureSequence& sequence) {
    target = &sequence;
    replayItems(sequence);
    run();
    // Once the text has run out, the last word is final. Otherwise a word the limit cut is drawn
    // but kept in word. provisionalWord then lets the next replay drop that texture before run
    // adds more letters to it.
    if (done) {
        flushWord();
        clearLayoutState();
    } else if (!word.empty()) {
        // Shown as far as it got; the next step replaces it.
        emitWord(word);
        source.provisionalWord = true;
    }
    target = nullptr;
}

const TextStyle& FormattedTextSequencer::currentStyle() const {
    return styleStack.isEmpty() ? defaultStyle : styleStack.top();
}

const OpenGL::ColorPack& FormattedTextSequencer::currentColorPack() const {
    return colorStack.isEmpty() ? defaultColors : colorStack.top();
}

FormattedTextSequencer::TagType FormattedTextSequencer::tagTypeOf(const std::string& name) {
    // An empty name comes from a tag like "<>" and goes to the custom handler. The '/' check comes
    // before lowercasing and ignores whatever letters follow it.
    if (name.empty()) return otherTag;
    if (name[0] == '/') return closeTag;
    std::string lower = Misc::toLowerCase(name);
    if (lower == "b") return boldTag;
    if (lower == "i") return italicTag;
    if (lower == "br" || lower == "break") return breakTag;
    if (lower == "f" || lower == "font") return fontTag;
    if (lower == "c" || lower == "color") return colorTag;
    if (lower == "g" || lower == "glow") return glowTag;
    if (lower == "colorall" || lower == "ca") return allColorsTag;
    if (lower == "spr" || lower == "sprite") return spriteTag;
    if (lower == "digitalinput" || lower == "inputdigital") return inputNameTag;
    return otherTag;
}

void FormattedTextSequencer::run() {
    stopRequested = false;
    const std::string& text = source.text;
    // Letters of a key name still pending are emitted before any new source character. If the
    // limit cuts them again, the loop ends without reading further.
    while (drainPendingText() && !stopRequested && !limitReached() && source.position < text.size()) {
        // The position moves past the character before it is handled, so parseTag starts right
        // after the '<'.
        char c = text[source.position++];
        if (!source.escaped) {
            if (c == '<') {
                flushWord();
                parseTag();
            } else if (c == '\\') {
                source.escaped = true;
            } else {
                addChar(c);
            }
            continue;
        }
        // Example: for a backslash followed by n, the backslash only sets escaped and counts
        // nothing. The n then flushes the word and adds a break, and the pair counts as one
        // character. Any other escaped character joins the word together with its backslash.
        switch (c) {
            case '<': word += '<'; break;
            case '\\': word += '\\'; break;
            case 'n':
                flushWord();
                // When the current style has no font, the break's height is 0. Otherwise it is the
                // font's point size times the scale, so 16 points at scale 1.5 gives 24.
                addBreak(currentStyle().hasFont() ? currentStyle().getFont()->getPointSize() * scale : 0);
                break;
            default:
                word += '\\';
                word += c;
                break;
        }
        ++count;
        source.escaped = false;
    }
    // A run that stopped early, whether from the limit or a stop request, or that left key-name
    // letters pending, is not done.
    done = source.position >= text.size() && source.pendingText.empty();
}

bool FormattedTextSequencer::drainPendingText() {
    if (source.pendingText.empty()) return true;
    while (source.pendingAt < source.pendingText.size()) {
        // The limit is checked before each letter. When it cuts a name partway, pendingAt stays on
        // the next letter and the rest waits for the next step.
        if (limitReached()) return false;
        addChar(source.pendingText[source.pendingAt++]);
    }
    source.pendingText.clear();
    source.pendingAt = 0;
    // Since a tag is always preceded by a flush, the key name ends up as a word of its own and
    // never joins the text that follows it.
    flushWord();
    return true;
}

void FormattedTextSequencer::clearLayoutState() {
    source = Source();
    word.clear();
    colorStack.clear();
    styleStack.clear();
    tagStack.clear();
}

void FormattedTextSequencer::replayItems(Texture::TextureSequence& sequence) {
    // The last item is dropped only if it is still the very texture emitWord made for the cut
    // word. If the sequence was emptied or added to since then, every item is kept.
    bool dropLast = source.provisionalWord;
    source.provisionalWord = false;
    std::shared_ptr<Texture::StringTexture> provisional = source.provisionalTexture.lock();
    source.provisionalTexture.reset();
    uint32_t itemCount = sequence.getItemCount();
    if (dropLast && (itemCount == 0 || !provisional || sequence.getItem(itemCount - 1).getTexture() != provisional)) {
        dropLast = false;
    }
    // Example: with five items and the cut word last, four are kept. The sequence is emptied, the
    // four are re-added in order, and run then appends the word again with more letters.
    uint32_t keptCount = dropLast ? itemCount - 1 : itemCount;
    std::vector<std::shared_ptr<Texture::TextureSequenceItem>> kept;
    kept.reserve(keptCount);
    // The items' pointers are collected before clearItems, so the items outlive the clear.
    for (uint32_t i = 0; i < keptCount; ++i) kept.push_back(sequence.getItemPtr(i));
    sequence.clearItems();
    for (const std::shared_ptr<Texture::TextureSequenceItem>& item : kept) addAgain(sequence, *item);
}

void FormattedTextSequencer::addChar(char c) {
    // Tabs and line feeds are dropped without counting. A space ends the word, adds a gap of the
    // space width times the scale, and counts as one character. Every other character joins the
    // word and counts as one.
    if (c == '\t' || c == '\n') return;
    if (c == ' ') {
        flushWord();
        if (target) target->addSpacing(spaceWidth * scale);
    } else {
        word += c;
    }
    ++count;
}

void FormattedTextSequencer::flushWord() {
    if (word.empty()) return;
    emitWord(word);
    word.clear();
}

void FormattedTextSequencer::emitWord(const std::string& text) {
    // Each call renders a new texture in the current style. With a scale other than 1, its forced
    // size is the natural size times the scale; for example, a word 40 by 16 at scale 1.5 is shown
    // 60 by 24.
    std::shared_ptr<Texture::StringTexture> texture = std::make_shared<Texture::StringTexture>(text, currentStyle());
    if (scale != 1) {
        texture->setForcedWidth(texture->getNaturalWidth() * scale);
        texture->setForcedHeight(texture->getNaturalHeight() * scale);
    }
    // The texture is kept as a weak pointer, so that replayItems can tell whether the sequence's
    // last item is still this word.
    source.provisionalTexture = texture;
    if (target) target->addObject(texture, currentColorPack());
}

void FormattedTextSequencer::addText(const std::string& text) {
    // This replaces any pending text. Letters the limit holds back are drained at the start of the
    // next run.
    source.pendingText = text;
    source.pendingAt = 0;
    drainPendingText();
}

void FormattedTextSequencer::addBreak(double height) {
    if (target) target->addBreak(height);
}

void FormattedTextSequencer::updateSpaceWidth() {
    const TextStyle& style = currentStyle();
    // The measured width of a space is narrowed for slanted and bold faces: a space 10 wide
    // becomes 2 in italic or bold italic, and 8 in bold. This is recomputed whenever a style level
    // is pushed or popped.
    spaceWidth = style.measure(" ").first;
    int32_t index = style.getStyleIndex();
    if (index == italicStyle || index == boldItalicStyle) {
        spaceWidth *= 0.2;
    } else if (index == boldStyle) {
        spaceWidth *= 0.8;
    }
}

void FormattedTextSequencer::parseTag() {
    const std::string& text = source.text;
    std::size_t& at = source.position;
    while (at < text.size() && isBlank(text[at])) ++at;
    // A '<' followed only by blanks ends the text and is dropped.
    if (at >= text.size()) return;

    // The name is its first non-blank character and the ASCII letters after
    // it; a '>' at once leaves the name empty.
    std::string name;
    if (text[at] != '>') {
        name += text[at++];
        while (at < text.size() && Misc::isLetterChar(text[at])) name += text[at++];
    }
    // The content starts right after the name, so a leading blank stays in it. For example, "<f
    // {Sans}>" gives the name "f" and the content " {Sans}".
    std::size_t contentStart = at;
    std::size_t close = text.find('>', at);
    if (close == std::string::npos) {
        // An unclosed tag swallows the rest of the text and does nothing.
        at = text.size();
        return;
    }
    std::string content = text.substr(contentStart, close - contentStart);
    at = close + 1;

    TagType type = tagTypeOf(name);
    if (type == otherTag) {
        // The handler gets the offset of the content in the source text. It may call stopLayout to
        // hold back the rest of the text.
        if (customTagHandler) customTagHandler->handleTag(name, content, static_cast<int32_t>(contentStart));
        return;
    }
    applyTag(content, type);
}

void FormattedTextSequencer::applyTag(const std::string& content, TagType type) {
    std::istringstream in(content);
    switch (type) {
        case boldTag: pushStyleIndex(boldStyle); break;
        case italicTag: pushStyleIndex(italicStyle); break;
        case breakTag: {
            double height = 0;
            // A missing or unreadable height gives a break of 0, and break tags are not scaled.
            if (!(in >> height)) height = 0;
            addBreak(height);
            break;
        }
        case fontTag: {
            std::string name;
            std::shared_ptr<const Font> font;
            const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
            // An unreadable name, a missing resource manager or a font name that is not loaded all
            // fall back to the default style's font. A level is still pushed, so the closing tag
            // has one to pop.
            if (Misc::readBracedString(in, name) && resources) {
                font = std::dynamic_pointer_cast<const Font>(resources->getResource(Resource::fontType, name));
            }
            pushFont(font ? font : defaultStyle.getFont());
            break;
        }
        case colorTag:
        case glowTag:
        case allColorsTag: applyColorTag(in, type); break;
        case spriteTag: {
            std::string name;
            if (Misc::readBracedString(in, name)) addSprite(name);
            break;
        }
        case closeTag: closeOpenTag(); break;
        case inputNameTag: applyInputTag(in); break;
        case otherTag: break;
    }
    if (isStackedTag(type)) tagStack.add(type);
}

void FormattedTextSequencer::pushStyleIndex(int32_t styleIndex) {
    int32_t current = currentStyle().getStyleIndex();
    // Only bold and italic combine: bold inside bold italic is bold alone.
    if ((styleIndex == italicStyle && current == boldStyle) || (styleIndex == boldStyle && current == italicStyle)) {
        styleIndex = boldItalicStyle;
    }
    // Each level keeps the current font, so a bold tag inside a font tag keeps that font, and a
    // font tag inside bold keeps the bold.
    styleStack.add(TextStyle(currentStyle().getFont(), styleIndex));
    updateSpaceWidth();
}

void FormattedTextSequencer::pushFont(const std::shared_ptr<const Font>& font) {
    styleStack.add(TextStyle(font, currentStyle().getStyleIndex()));
    updateSpaceWidth();
}

void FormattedTextSequencer::applyColorTag(std::istream& content, TagType type) {
    OpenGL::ColorPack colors = currentColorPack();
    OpenGL::Color color;
    if (readTagColor(content, color)) {
        if (type == allColorsTag) {
            colors.setAllColors(color);
        } else {
            colors.setColor(type == colorTag ? OpenGL::ColorPack::mainIndex : OpenGL::ColorPack::glowFactorIndex,
                            color);
        }
    }
    // Pushed even when unreadable, so that the closing tag has a level to
    // remove.
    colorStack.add(colors);
}

void FormattedTextSequencer::addSprite(const std::string& name) {
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return;
    std::shared_ptr<const Texture::Sprite> sprite =
        std::dynamic_pointer_cast<const Texture::Sprite>(resources->getResource(Resource::spriteType, name));
    if (!sprite) return;
    std::shared_ptr<Texture::TextureObject> texture = sprite->getTexture();
    // A sprite counts as one character only when the sequence accepted it. It keeps its own size
    // whatever the scale is.
    if (target && target->addObject(texture, currentColorPack())) ++count;
}

void FormattedTextSequencer::applyInputTag(std::istream& content) {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (!input) return;
    std::string id;
    if (!Misc::readBracedString(content, id)) return;
    // An id that names no action gives gameActionCount. Only the first binding of mapper 0 is
    // shown, and its display name is laid out as text, letter by letter.
    int action = Input::gameActionFromId(id);
    if (action == Input::gameActionCount) return;
    const Input::InputMapper* mapper = input->getMapper(0);
    if (!mapper) return;
    Iterator::Iterator<Input::InputMapper::ActionRef> bindings = mapper->getActions(action);
    if (!bindings.hasNext()) return;
    const Input::InputMapper::ActionRef& binding = bindings.next();
    if (binding) addText(binding->getDisplayName());
}

void FormattedTextSequencer::closeOpenTag() {
    // A closing tag with nothing open is ignored. The stack that the popped tag type maps to is
    // popped only when it is not empty.
    if (tagStack.isEmpty()) return;
    TagType type = tagStack.top();
    tagStack.pop();
    if (type == boldTag || type == italicTag || type == fontTag) {
        if (!styleStack.isEmpty()) styleStack.pop();
        updateSpaceWidth();
    } else if (type == colorTag || type == glowTag || type == allColorsTag) {
        if (!colorStack.isEmpty()) colorStack.pop();
    }
}

}  // namespace Text
}  // namespace Project
