#pragma once

#include <memory>

#include "signal/trigger/SpriteMessagePortrait.h"

namespace Project {
namespace TWGame {

// A portrait that always shows the same sprite.
class StaticMessagePortrait : public SpriteMessagePortrait {
public:
    explicit StaticMessagePortrait(const std::shared_ptr<const Texture::Sprite>& sprite);
    ~StaticMessagePortrait() override;

    std::shared_ptr<const Texture::Sprite> getSprite() const override { return sprite; }

private:
    std::shared_ptr<const Texture::Sprite> sprite;
};

}  // namespace TWGame
}  // namespace Project
