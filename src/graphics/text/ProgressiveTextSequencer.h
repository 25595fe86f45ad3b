#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/timing/Time.h"
#include "graphics/text/CustomTagHandler.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace Texture {
class TextureSequence;
}

namespace Text {

// Reveals a formatted text like a typewriter into a texture sequence that
// its user owns: one character per character delay at speed 1. It is its
// own layout's tag handler and knows two tags: "p"/"pause" (content a time,
// m500 or s0.5) holds the reveal for that long, "spd"/"speed" (a number)
// sets the speed (at least 0.0625). Every tag also goes on to the next
// handler. Each tag acts once, the first time the reveal reaches it.
//
// An update parses only the characters it reveals and renders only the
// words they touch: the layout goes on where the last one stopped, the
// items already shown being merely placed again (arithmetic, no parsing or
// rendering). It starts from the beginning again only when going on would
// give something else: a new text, style, scale or target, or a sequence
// whose items someone else changed.
class ProgressiveTextSequencer : public CustomTagHandler {
public:
    // No text, 100 ms per character, speed 1, nothing revealed, no target;
    // the layout uses the default font, normal, in white.
    ProgressiveTextSequencer();
    ~ProgressiveTextSequencer() override;

    ProgressiveTextSequencer(const ProgressiveTextSequencer&) = delete;
    ProgressiveTextSequencer& operator=(const ProgressiveTextSequencer&) = delete;

    // Stores the text and restarts.
    void setText(const std::string& newText);
    const std::string& getText() const { return text; }
    // Nothing revealed, no time carried, speed 1, every tag to be met anew.
    void restart();

    // Its absolute value. A delay of 0 reveals everything at once.
    void setCharacterDelay(const Timing::Time& delay);
    const Timing::Time& getCharacterDelay() const { return characterDelay; }
    // At least 0.0625.
    void setSpeed(double factor);
    double getSpeed() const { return speed; }
    // The character delay divided by the speed.
    Timing::Time getEffectiveDelay() const;

    void setTextStyle(const TextStyle& style);
    void setScale(double factor);
    void setTarget(const std::shared_ptr<Texture::TextureSequence>& sequence);
    // Not owned; null for none.
    void setNextTagHandler(CustomTagHandler* handler) { nextHandler = handler; }

    int32_t getCharacterCount() const { return sequencer.getCharacterCount(); }
    // The whole text has been laid out.
    bool isComplete() const { return sequencer.isDone(); }
    // A pause tag has been met and no character revealed since.
    bool isWaiting() const { return waiting; }

    // Adds dt to the time carried and reveals one character per whole
    // effective delay in it, laying them out into the target when there is
    // one. Nothing once complete.
    void update(const Timing::Time& dt);

    void handleTag(const std::string& name, const std::string& content, int32_t position) override;

private:
    void layOutRevealed();

    std::string text;
    FormattedTextSequencer sequencer;
    CustomTagHandler* nextHandler;
    Timing::Time characterDelay;
    Timing::Time elapsed;
    double speed;
    int32_t revealed;
    bool waiting;
    int32_t lastTagPosition;
    std::shared_ptr<Texture::TextureSequence> target;
    // What the last layout left, to tell whether the next can go on from it.
    bool freshLayoutNeeded;
    const Texture::TextureSequence* laidOutTarget;
    uint32_t laidOutItemCount;
};

}  // namespace Text
}  // namespace Project
