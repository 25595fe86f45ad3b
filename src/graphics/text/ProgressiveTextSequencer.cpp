#include "graphics/text/ProgressiveTextSequencer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "graphics/texture/TextureSequence.h"

namespace Project {
namespace Text {

namespace {

const double minimumSpeed = 0.0625;
const int32_t everything = std::numeric_limits<int32_t>::max();

// A time in its text form; false when the content holds none.
bool readPauseTime(const std::string& content, Timing::Time& time) {
    std::istringstream in(content);
    char form = 0;
    if (!(in >> form) || (form != 'm' && form != 's')) return false;
    in.unget();
    Timing::readTime(in, time);
    return !in.fail();
}

}  // namespace

ProgressiveTextSequencer::ProgressiveTextSequencer()
    : sequencer(TextStyle(), OpenGL::ColorPack()),
      nextHandler(nullptr),
      characterDelay(static_cast<int32_t>(100)),
      speed(1.0),
      revealed(0),
      waiting(false),
      lastTagPosition(-1),
      freshLayoutNeeded(true),
      laidOutTarget(nullptr),
      laidOutItemCount(0) {
    sequencer.setCustomTagHandler(this);
}

ProgressiveTextSequencer::~ProgressiveTextSequencer() {}

void ProgressiveTextSequencer::setText(const std::string& newText) {
    text = newText;
    restart();
}

void ProgressiveTextSequencer::restart() {
    elapsed = Timing::Time();
    revealed = 0;
    sequencer.reset();
    lastTagPosition = -1;
    setSpeed(1);
    freshLayoutNeeded = true;
}

void ProgressiveTextSequencer::setCharacterDelay(const Timing::Time& delay) { characterDelay = delay.abs(); }

void ProgressiveTextSequencer::setSpeed(double factor) {
    // Written so that not-a-number also ends at the minimum.
    speed = factor > minimumSpeed ? factor : minimumSpeed;
}

Timing::Time ProgressiveTextSequencer::getEffectiveDelay() const { return characterDelay / speed; }

void ProgressiveTextSequencer::setTextStyle(const TextStyle& style) {
    sequencer.setDefaultStyle(style);
    freshLayoutNeeded = true;
}

void ProgressiveTextSequencer::setScale(double factor) {
    sequencer.setScale(factor);
    freshLayoutNeeded = true;
}

void ProgressiveTextSequencer::setTarget(const std::shared_ptr<Texture::TextureSequence>& sequence) {
    target = sequence;
    freshLayoutNeeded = true;
}

void ProgressiveTextSequencer::update(const Timing::Time& dt) {
    if (isComplete()) return;
    elapsed += dt;
    Timing::Time delay = getEffectiveDelay();
    int32_t available = everything - revealed;
    int32_t n = 0;
    if (characterDelay.getMilliseconds() == 0 || !(delay.getSeconds() > 0)) {
        // No delay: everything at once, unless a pause still holds.
        n = elapsed >= Timing::Time() ? available : 0;
    } else {
        // On whole milliseconds: in seconds 0.3 / 0.1 is just below 3, and
        // 300 ms at 100 ms a character must reveal three.
        double ratio = std::trunc(elapsed.getMilliseconds() * speed / characterDelay.getMilliseconds());
        n = ratio >= available ? available : static_cast<int32_t>(std::max(ratio, -1.0));
    }
    if (n <= 0) return;
    if (n == available) {
        elapsed = Timing::Time();  // all of it revealed: nothing to carry
    } else {
        elapsed -= delay * static_cast<double>(n);
    }
    revealed += n;
    waiting = false;
    if (!target) return;
    layOutRevealed();
}

void ProgressiveTextSequencer::layOutRevealed() {
    if (freshLayoutNeeded || laidOutTarget != target.get() || laidOutItemCount != target->getItemCount()) {
        sequencer.reset();
        target->clearItems();
        sequencer.beginLayout(text);
        freshLayoutNeeded = false;
    }
    sequencer.setCharacterLimit(revealed);
    // A pause tag met on the way lowers revealed to the characters before
    // it and stops the layout there.
    if (revealed != 0) sequencer.continueLayout(*target);
    laidOutTarget = target.get();
    laidOutItemCount = target->getItemCount();
}

void ProgressiveTextSequencer::handleTag(const std::string& name, const std::string& content, int32_t position) {
    if (position > lastTagPosition && !name.empty()) {
        if (name == "p" || name == "pause") {
            Timing::Time pause;
            if (readPauseTime(content, pause)) {
                int32_t shown = sequencer.getCharacterCount();
                // The characters granted beyond the tag wait for the pause
                // too: their time is given back, so that the text after the
                // tag comes exactly the pause later than it would have.
                if (revealed != everything && revealed > shown) {
                    elapsed += getEffectiveDelay() * static_cast<double>(revealed - shown);
                }
                elapsed -= pause;
                revealed = shown;
                waiting = true;
                sequencer.stopLayout();
            }
        } else if (name == "spd" || name == "speed") {
            double factor = 0;
            if (Misc::parseDouble(content, factor)) setSpeed(factor);
        }
        lastTagPosition = position;
    }
    if (nextHandler) nextHandler->handleTag(name, content, position);
}

}  // namespace Text
}  // namespace Project
