/*
 * Copies a live body's position into the origin and, unless told to keep the angle, its angle into
 * the sprite's transform; setOrigin and setTransform then move any bounds.
 */
#include "graphics/render/PhysicsBodySpriteRenderable.h"

#include "foundation/math/Transform2D.h"
#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Render {

PhysicsBodySpriteRenderable::PhysicsBodySpriteRenderable()
    : CustomSpriteRenderable(std::weak_ptr<const Texture::Sprite>()), body() {}

PhysicsBodySpriteRenderable::~PhysicsBodySpriteRenderable() {}

bool PhysicsBodySpriteRenderable::syncToBody(bool keepAngle) {
    std::shared_ptr<Physics::PhysicsBody> live = body.lock();
    if (!live || !live->isValid()) return false;
    setOrigin(live->getPosition());
    // Built fresh on each call rather than read from the sprite instance, so it replaces whatever
    // transform was set before.
    Math::Transform2D transform;
    if (!keepAngle) transform.setRotation(live->getAngle());
    setTransform(transform);
    return true;
}

}  // namespace Render
}  // namespace Project
