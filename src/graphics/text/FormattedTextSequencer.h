#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "foundation/container/Stack.h"
#include "foundation/math/ColorPack.h"
#include "graphics/text/CustomTagHandler.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace Texture {
class StringTexture;
class TextureSequence;
}  // namespace Texture

namespace Text {

// Turns the game's tagged text into a texture sequence: every word a string
// texture in the current style and colours, every blank a gap, line breaks
// break items, and tags that change the style, the colours or the font,
// insert sprites or the name of the key bound to a game action, or go to a
// custom tag handler. The sequence then wraps the words into rows.
//
// The tag language: text outside tags splits into words at blanks; a tag
// is '<', a name (its first non-blank character followed by ASCII letters),
// optional content, and '>'. A backslash escapes the next character: \< a
// literal '<', \\ a backslash, \n a line break; before any other character
// it stays. Tabs and line feeds are dropped. Tag names, in any case: b, i
// (bold, italic), br/break (content: height), f/font (font name), c/color,
// g/glow, ca/colorAll (a colour), spr/sprite (sprite name), digitalInput/
// inputDigital (a game action id), and any name starting with '/', which
// closes the most recent open tag whatever follows the '/'. Every other
// name goes to the custom tag handler.
//
// It can stop after a number of characters (blanks, letters, escapes,
// sprites and the letters of key names count; tags do not). A stopped
// layout can be continued where it stopped, which is how text is revealed
// letter by letter without laying it out from the start each time.
class FormattedTextSequencer {
public:
    enum TagType {
        boldTag = 0,
        italicTag = 1,
        breakTag = 2,
        fontTag = 3,
        colorTag = 4,
        glowTag = 5,
        allColorsTag = 6,
        spriteTag = 7,
        closeTag = 8,
        inputNameTag = 9,
        otherTag = 10
    };

    FormattedTextSequencer(const TextStyle& defaultStyle, const OpenGL::ColorPack& defaultColors);

    FormattedTextSequencer(const FormattedTextSequencer&) = delete;
    FormattedTextSequencer& operator=(const FormattedTextSequencer&) = delete;

    void setDefaultStyle(const TextStyle& style) { defaultStyle = style; }
    const TextStyle& getDefaultStyle() const { return defaultStyle; }
    const OpenGL::ColorPack& getDefaultColors() const { return defaultColors; }
    // Not owned; null for none.
    void setCustomTagHandler(CustomTagHandler* handler) { customTagHandler = handler; }
    // Size factor of words, gaps and escaped line breaks (not of sprites or
    // break tags); its absolute value is kept.
    void setScale(double factor);
    double getScale() const { return scale; }

    // The most characters to emit; 0 means no limit.
    void setCharacterLimit(int32_t limit) { characterLimit = limit; }
    int32_t getCharacterLimit() const { return characterLimit; }
    // Count back to 0, not done. The count otherwise runs on across layouts.
    void reset();
    int32_t getCharacterCount() const { return count; }
    // The last layout consumed its whole text.
    bool isDone() const { return done; }

    // Lays the whole text out (up to the limit) into the sequence; nothing
    // carries over to the next layout but the count.
    void layoutText(const std::string& text, Texture::TextureSequence& sequence);

    // A layout in steps: beginLayout takes the text, each continueLayout
    // goes on from where the last one stopped up to the current limit,
    // appending to the sequence the first step was given. A word the limit
    // cuts is shown as far as it got and replaced by its longer self in the
    // next step, so that the sequence always holds what a layout from the
    // start would.
    void beginLayout(const std::string& text);
    void continueLayout(Texture::TextureSequence& sequence);
    // Ends the running layout before its next character (for tag handlers
    // that hold the text back).
    void stopLayout() { stopRequested = true; }

    // The top of the style stack, or the default style.
    const TextStyle& currentStyle() const;
    // The top of the colour stack, or the default colours.
    const OpenGL::ColorPack& currentColorPack() const;

    // The type of a tag name; see the class comment.
    static TagType tagTypeOf(const std::string& name);

private:
    // Where a stepped layout stands between two steps.
    struct Source {
        Source() : position(0), escaped(false), pendingAt(0), provisionalWord(false) {}
        std::string text;
        std::size_t position;
        bool escaped;
        // The letters of a key name not yet emitted because the limit came.
        std::string pendingText;
        std::size_t pendingAt;
        // The sequence's last item is the cut word still held in word.
        bool provisionalWord;
        std::weak_ptr<Texture::StringTexture> provisionalTexture;
    };

    bool limitReached() const { return characterLimit != 0 && count >= characterLimit; }
    // Reads source characters until the text ends, the limit is reached or
    // a stop is asked for; sets done.
    void run();
    // Emits what is left of a key name; false when the limit cut it again.
    bool drainPendingText();
    void clearLayoutState();
    // Lays the sequence's items out again as they were added, without the
    // cut word of the last step. A sequence can only be emptied, not
    // shortened, and its user may have moved items since (centring rows):
    // this puts every item where a layout from the start would, at the cost
    // of arithmetic only, no parsing and no rendering.
    void replayItems(Texture::TextureSequence& sequence);

    void addChar(char c);
    void flushWord();
    void emitWord(const std::string& text);
    void addText(const std::string& text);
    void addBreak(double height);
    void updateSpaceWidth();
    void parseTag();
    void applyTag(const std::string& content, TagType type);
    void pushStyleIndex(int32_t styleIndex);
    void pushFont(const std::shared_ptr<const Font>& font);
    void applyColorTag(std::istream& content, TagType type);
    void addSprite(const std::string& name);
    void applyInputTag(std::istream& content);
    void closeOpenTag();

    TextStyle defaultStyle;
    OpenGL::ColorPack defaultColors;
    CustomTagHandler* customTagHandler;
    std::string word;
    Container::Stack<OpenGL::ColorPack> colorStack;
    Container::Stack<TextStyle> styleStack;
    Container::Stack<TagType> tagStack;
    double scale;
    double spaceWidth;
    int32_t count;
    int32_t characterLimit;
    bool done;
    bool stopRequested;
    Texture::TextureSequence* target;
    Source source;
};

}  // namespace Text
}  // namespace Project
