#pragma once

#include <string>

#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace OpenGL {
class ColorApplier;
}
namespace Texture {
class BaseTextureBinder;
}

namespace Animation {

class AppliedPose;
class NodeProperties;

// What the pose renderer hands every slot item it draws. The pointers are
// valid only during the draw call.
struct PoseSlotDrawInfo {
    // Zero vectors, identity transform, no pointers, no stretch target.
    PoseSlotDrawInfo();

    // The renderer's offset, added to everything drawn.
    Math::Vector2 position;
    // The node's render transform followed by the renderer's transform.
    Math::Transform2D transform;
    const NodeProperties* node;
    Texture::BaseTextureBinder* binder;
    OpenGL::ColorApplier* applier;
    const AppliedPose* pose;
    // The node the item should stretch towards; empty for none.
    std::string stretchTargetName;
    // That node's position in the renderer's frame; only meaningful while
    // stretchTargetName is not empty.
    Math::Vector2 stretchTargetPosition;
};

}  // namespace Animation
}  // namespace Project
