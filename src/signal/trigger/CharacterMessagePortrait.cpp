/*
 * Animates a speaking face from a text sequencer. followText stores whether characters are being
 * revealed and at what speed. update uses the values it last stored to choose the talk or blink
 * animation and to advance it. getSprite maps the animation's frame to the chosen kind's sprite
 * list.
 */
#include "signal/trigger/CharacterMessagePortrait.h"

#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWGame {

CharacterMessagePortrait::CharacterMessagePortrait()
    : instance(std::string()), current(none), talking(false), speed(1.0) {
    instance.setUseAnimationDuration(true);
}

CharacterMessagePortrait::~CharacterMessagePortrait() {}

void CharacterMessagePortrait::setAnimation(int kind,
                                            const std::shared_ptr<const Animation::SlideshowAnimation>& animation) {
    if (isKind(kind)) animations[kind] = animation;
}

void CharacterMessagePortrait::addSprite(int kind, const std::shared_ptr<const Texture::Sprite>& sprite) {
    if (isKind(kind)) sprites[kind].add(sprite);
}

uint32_t CharacterMessagePortrait::getSpriteCount(int kind) const { return isKind(kind) ? sprites[kind].size() : 0; }

void CharacterMessagePortrait::followText(const Text::ProgressiveTextSequencer& sequencer) {
    // For example, a sequencer paused at a wait, finished, or with no characters gives false.
    talking = !(sequencer.isComplete() || sequencer.isWaiting() || sequencer.getCharacterCount() == 0);
    speed = sequencer.getSpeed();
}

void CharacterMessagePortrait::update(const Timing::Time& dt) {
    // A face with no talk sprites keeps blinking while talking, so it still shows a picture.
    const int choice = talking && !sprites[talk].isEmpty() ? talk : blink;
    if (choice != current) {
        current = choice;
        instance.setAnimation(animations[choice]);
        instance.rewind();
    }
    // Scaling by the text speed makes a speed of 2 play the animation twice as fast.
    instance.update(dt * speed);
}

std::shared_ptr<const Texture::Sprite> CharacterMessagePortrait::getSprite() const {
    if (!isKind(current)) return std::shared_ptr<const Texture::Sprite>();
    const uint32_t count = sprites[current].size();
    if (count == 0) return std::shared_ptr<const Texture::Sprite>();
    return sprites[current].get(instance.getFrameIndex(count));
}

}  // namespace TWGame
}  // namespace Project
