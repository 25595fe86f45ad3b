#pragma once

#include <memory>

#include "signal/trigger/MessagePortrait.h"

namespace Project {
namespace Texture {
class Sprite;
}

namespace TWGame {

// A portrait that shows one sprite at a time, whichever getSprite gives.
class SpriteMessagePortrait : public MessagePortrait {
public:
    double getWidth() const override;
    double getHeight() const override;
    // One quad from the box's minimum corner, texture coordinates (0, 0),
    // to its maximum corner, (1, 1); nothing without a sprite or when its
    // texture cannot be bound.
    void render(const Spatial::AlignedBox2D& box) override;

    // May be empty: nothing is shown then.
    virtual std::shared_ptr<const Texture::Sprite> getSprite() const = 0;
};

}  // namespace TWGame
}  // namespace Project
