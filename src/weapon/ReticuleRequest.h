#pragma once

#include <cstdint>
#include <memory>

#include "foundation/math/Color.h"
#include "foundation/math/Transform2D.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

// One part of the reticule the HUD draws at the aim: the HUD sets the part
// index and asks the player's weapon state, which fills the rest. An empty
// sprite draws nothing for the part; the transform is relative to the
// reticule's position (weapons set its translation and global scale).
struct ReticuleRequest {
    ReticuleRequest() : index(0), color(1.0f, 1.0f, 1.0f, 1.0f) {}
    explicit ReticuleRequest(std::int32_t index) : index(index), color(1.0f, 1.0f, 1.0f, 1.0f) {}

    std::int32_t index;
    std::shared_ptr<const Texture::Sprite> sprite;
    Math::Transform2D transform;
    OpenGL::Color color;
};

}  // namespace TWWeapon
}  // namespace Project
