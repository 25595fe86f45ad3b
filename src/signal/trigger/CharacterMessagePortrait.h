#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "graphics/animation/SlideshowArrayAnimationInstance.h"
#include "signal/trigger/SpriteMessagePortrait.h"

namespace Project {
namespace Animation {
class SlideshowAnimation;
}

namespace TWGame {

// A speaking face: a talking animation while the text it follows is being
// typed out, a blinking one otherwise. The slideshow animations give the
// timing (which frame, for how long); the sprite lists give the pictures.
class CharacterMessagePortrait : public SpriteMessagePortrait {
public:
    enum Kind { talk = 0, blink = 1, none = 2 };

    CharacterMessagePortrait();
    ~CharacterMessagePortrait() override;

    CharacterMessagePortrait(const CharacterMessagePortrait&) = delete;
    CharacterMessagePortrait& operator=(const CharacterMessagePortrait&) = delete;

    // Kind talk or blink; any other is ignored. Used while the portrait is
    // built.
    void setAnimation(int kind, const std::shared_ptr<const Animation::SlideshowAnimation>& animation);
    // An empty sprite is kept too: its frame shows nothing.
    void addSprite(int kind, const std::shared_ptr<const Texture::Sprite>& sprite);
    uint32_t getSpriteCount(int kind) const;

    // Talks while characters are being revealed: not before the first, not
    // at a pause, not once complete; at the text's speed.
    void followText(const Text::ProgressiveTextSequencer& sequencer) override;
    // Switches between talking and blinking (restarting the animation it
    // switches to) and advances the animation by dt times the speed.
    void update(const Timing::Time& dt) override;
    // The current animation's frame of its sprite list; empty before the
    // first update or when that list is empty.
    std::shared_ptr<const Texture::Sprite> getSprite() const override;

    int getCurrentAnimation() const { return current; }
    bool isTalking() const { return talking; }
    double getSpeed() const { return speed; }

private:
    static bool isKind(int kind) { return kind == talk || kind == blink; }

    std::shared_ptr<const Animation::SlideshowAnimation> animations[2];
    Container::Vector<std::shared_ptr<const Texture::Sprite>> sprites[2];
    Animation::SlideshowArrayAnimationInstance instance;
    int current;
    bool talking;
    double speed;
};

}  // namespace TWGame
}  // namespace Project
