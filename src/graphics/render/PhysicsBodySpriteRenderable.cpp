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
    Math::Transform2D transform;
    if (!keepAngle) transform.setRotation(live->getAngle());
    // A body at rest: the sprite stands so already, and recomposing its
    // chain each frame would come to the same for every sleeping crate.
    if (!(getSpriteInstance().getTransform() == transform)) setTransform(transform);
    return true;
}

}  // namespace Render
}  // namespace Project
