#pragma once

#include <cstdint>
#include <memory>

#include "foundation/audio/AudioSource.h"
#include "foundation/event/Enabler.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/ContactHandler.h"
#include "weapon/CachedPositionWeapon.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Texture {
class Sprite;
}  // namespace Texture

namespace Physics {
class MouseJoint;
class PhysicsBody;
class RayCastHit;
}  // namespace Physics

namespace TWObject {
class HoldableObject;
}  // namespace TWObject

namespace TWPlayer {
class PlayerActionStateEvent;
}  // namespace TWPlayer

namespace TWWeapon {

class GrappleGunRenderable;
class GrappleProjectile;

// Fires a claw along the player's aim. A claw that strikes a grapple
// surface (or a prop that lets the player pull to it) hooks it, and the
// player's body flies to the hook; one that strikes a prop made to be
// grabbed drags it back on a mouse joint into the player's hands; anything
// else throws sparks and the claw flies back to the gun.
//
// The gun keeps no state of its own: the state is read from whether a claw
// exists, whether it landed, and what it holds. It works in phase 2 (the
// pull's forces and the claw's return) and phase 4 (the range, the pull's
// end, the drawing), whether or not it is the weapon in hand, so a claw out
// finishes on its own.
class GrappleGun : public CachedPositionWeapon, public Physics::ContactHandler, public Event::Enabler {
public:
    enum GrappleState : std::int32_t { Idle = 0, Flying = 1, Returning = 2, Pulling = 3, Hooked = 4 };

    GrappleGun();
    ~GrappleGun() override;

    GrappleState getGrappleState() const;
    // Where the player is pulled to (Hooked) or where the prop is held
    // (Pulling), world units; zero otherwise.
    Math::Vector2 getGrapplePoint() const;
    // The claw's direction as drawn, seen from the aim origin.
    Math::Angle getClawAngle(const Math::Vector2& origin) const;
    Math::Angle getClawAngle() const;
    // How fast the drawn claw opens (positive) or closes, per second.
    double getClawOpenRate() const;
    const std::shared_ptr<GrappleProjectile>& getClaw() const { return claw; }
    std::shared_ptr<GrappleGunRenderable> getGunRenderable() const { return gunRenderable; }

    bool mayStopAiming() const override { return getGrappleState() == Idle; }
    bool maySwitchAway() const override { return getGrappleState() == Idle; }
    bool canFire() const override;
    bool isAimValid() const override { return !claw; }
    Physics::FixtureFilter getAimFilter() const override;
    double getAimRange() const override { return maxAimDist.getDouble(); }
    Math::Vector2 getLookTarget() const override;
    void onFirePressed() override { fire(); }
    void onDeactivate() override { release(); }
    void onDiscard() override { release(); }
    std::int32_t getWeaponType() const override { return grappleGunType; }
    // One part: the gun's reticule sprite.
    bool getReticulePart(ReticuleRequest& request) const override;

    // Lets go of whatever the claw holds; the claw then returns. False,
    // doing nothing, when it holds nothing.
    bool release();
    // Lets go and drops the claw.
    void reset();
    // A new claw from the aim origin along the aim, when the gun may fire.
    void fire();
    // The claw struck something (its ray hit a live body).
    void onClawHit(const Physics::RayCastHit& hit);
    bool grabHoldable(const std::shared_ptr<TWObject::HoldableObject>& holdable, const Physics::RayCastHit& hit);
    bool hookBody(const std::shared_ptr<Physics::PhysicsBody>& body, const Physics::RayCastHit& hit);
    // The claw flies on without hitting anything, and will come back.
    void landClaw();

    // Adds up the dragged prop's contact impulses.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

protected:
    void onAddedToWorld(World::GameWorld& world) override;
    void updateForces(World::PhaseContext& context) override;
    void updateLogic(World::PhaseContext& context) override;

private:
    void onPlayerActionStateChanged(const std::shared_ptr<const TWPlayer::PlayerActionStateEvent>& event);
    void fadeInRetractSound(double dt);
    // The speed of a claw flying back: never so slow that it stays out.
    double returnSpeed() const;
    void playAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& point) const;
    void playAtPlayer(const std::shared_ptr<const Audio::Sound>& sound) const;
    void emitSparks(const Math::Vector2& point) const;

    std::shared_ptr<const Texture::Sprite> reticule;
    std::shared_ptr<GrappleGunRenderable> gunRenderable;
    std::shared_ptr<GrappleProjectile> claw;
    bool clawLanded;
    std::weak_ptr<Physics::PhysicsBody> attachedBody;
    std::weak_ptr<TWObject::HoldableObject> grabbedHoldable;
    // World units, in the attached body's frame.
    Math::Vector2 hookLocalPoint;
    // The claw's direction relative to the attached body's angle.
    Math::Angle clawAngleOffset;
    float savedGravityScale;
    // Box2D impulse units, decaying over time.
    float contactImpulse;
    std::shared_ptr<Physics::MouseJoint> grabJoint;
    std::shared_ptr<Physics::PhysicsBody> jointGroundBody;

    std::shared_ptr<const Audio::Sound> fireSound;
    std::shared_ptr<const Audio::Sound> grabSound;
    std::shared_ptr<const Audio::Sound> resetSound;
    std::shared_ptr<const Audio::Sound> hitSound;
    std::shared_ptr<const Audio::Sound> retractPullSound;
    Audio::AudioSource retractSource;

    Setting::SettingHandle maxAimDist;
    Setting::SettingHandle missRetractSpeed;
    Setting::SettingHandle maxGrabRetractSpeed;
    Setting::SettingHandle slowClawOpenRate;
    Setting::SettingHandle fastClawOpenRate;
    Setting::SettingHandle grappleCompleteDist;
    Setting::SettingHandle retractSoundFadeRate;
};

}  // namespace TWWeapon
}  // namespace Project
