#pragma once

#include <memory>

#include "graphics/render/CustomSpriteRenderable.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Render {

// A sprite that follows a physics body: its owner syncs it to the body once
// a frame.
class PhysicsBodySpriteRenderable : public CustomSpriteRenderable {
public:
    // No sprite, no body.
    PhysicsBodySpriteRenderable();
    ~PhysicsBodySpriteRenderable() override;

    void setBody(const std::weak_ptr<Physics::PhysicsBody>& value) { body = value; }
    std::weak_ptr<Physics::PhysicsBody> getBody() const { return body; }

    // Moves the origin to the body's position and, unless keepAngle, turns
    // the sprite by the body's angle; false, changing nothing, when the body
    // is gone or no longer in a physics world.
    bool syncToBody(bool keepAngle);

private:
    std::weak_ptr<Physics::PhysicsBody> body;
};

}  // namespace Render
}  // namespace Project
