#include "graphics/render/CustomSpriteRenderable.h"

namespace Project {
namespace Render {

CustomSpriteRenderable::CustomSpriteRenderable(const std::weak_ptr<const Texture::Sprite>& sprite)
    : origin(), originLocked(false), sprite(sprite) {}

CustomSpriteRenderable::~CustomSpriteRenderable() {}

}  // namespace Render
}  // namespace Project
