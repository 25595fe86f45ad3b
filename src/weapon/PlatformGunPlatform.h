#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/physics/PhysicsParent.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics
namespace Spatial {
class ShapeList;
}  // namespace Spatial
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

// One temporary platform of the platform gun: a static body from the shape
// list "weapon/platformGun/platform" at the aim point, drawn as a pulsing
// fill and border in its kind's colour. It is born a sensor, so that it
// never shoves the player or a prop it overlaps, and turns solid for good at
// the first check after which nothing touches it. The gun owns it and drives
// the two checks from its own updates; the world's render list draws it.
class PlatformGunPlatform : public Physics::PhysicsParent, public Render::BaseRenderable {
public:
    // The body goes into the current game world; none without the shape
    // list or without a world.
    PlatformGunPlatform(const Math::Vector2& position, int kind);
    ~PlatformGunPlatform() override;

    // Before the physics step: the next check may turn it solid.
    void requestSolid() { solidRequested = true; }
    // After the physics step: solid once requested and nothing touches it.
    void trySolidify();
    bool isSensor() const { return sensor; }
    int getKind() const { return kind; }
    const std::shared_ptr<const Spatial::ShapeList>& getShapes() const { return platformShapes; }

    // The alpha the platform pulses with at the time: between the base
    // alpha and 1 once per period; steady 1 for a period that is not
    // positive.
    static float pulseAlpha(float seconds, float periodSeconds, float baseAlpha);

    void render(Render::RenderingInterface& renderer) override;

private:
    bool sensor;
    bool solidRequested;
    int kind;
    std::shared_ptr<const Spatial::ShapeList> platformShapes;
    std::shared_ptr<Physics::PhysicsBody> body;
    std::shared_ptr<const Texture::Sprite> fill, border;
};

}  // namespace TWWeapon
}  // namespace Project
