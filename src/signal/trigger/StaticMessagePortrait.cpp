/*
 * Stores the sprite given at construction, which may be empty, and hands it back on each request.
 */
#include "signal/trigger/StaticMessagePortrait.h"

#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWGame {

StaticMessagePortrait::StaticMessagePortrait(const std::shared_ptr<const Texture::Sprite>& sprite)
    : sprite(sprite) {}

StaticMessagePortrait::~StaticMessagePortrait() {}

}  // namespace TWGame
}  // namespace Project
