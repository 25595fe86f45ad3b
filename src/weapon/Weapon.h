#pragma once

#include <cstdint>
#include <memory>

#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/world/WorldObject.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

class WeaponLaserSight;
class WeaponRenderable;
struct ReticuleRequest;

// The base of every weapon the player carries. A weapon is a world object
// held by the player's weapon state in one of its two slots; it has no
// position of its own (where it is and where it aims come from the player's
// parts). Through the operations below the player's action state and weapon
// state ask the active weapon what it allows and tell it what happens to it.
//
// It takes part in phases 2 (forces, before the physics step) and 4 (logic,
// after it); concrete weapons fill in updateForces and updateLogic.
class Weapon : public World::WorldObject {
public:
    Weapon();
    ~Weapon() override;

    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    bool inPhase4() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    void updatePhase4(World::PhaseContext& context) override;

    // Asked before the player leaves AimingWeapon (or activates, aims the
    // zapper, switches or plays a scripted animation from it); true here.
    virtual bool mayStopAiming() const;
    // Asked before the weapon goes to the back or is exchanged; true here.
    virtual bool maySwitchAway() const;
    // Asked before AimingWeapon starts; true here.
    virtual bool mayStartAim() const;
    // Whether a shot may go off now: here, while the player aims a weapon
    // and the aim pose is ready.
    virtual bool canFire() const;
    // Whether the aim sight is worth showing; true here.
    virtual bool isAimValid() const;
    // Whether the weapon state casts its aim ray for this weapon; true here.
    virtual bool usesAimRay() const;

    // The barrel and the front hand's grip in the weapon's own frame (the
    // frame of the weapon node of the player's pose, pose units): (64, 16)
    // and zero here.
    virtual Math::Vector2 getBarrelOffset() const;
    virtual Math::Vector2 getForegripOffset() const;
    // The fixtures the aim ray stops at: the weapon state's fixed aim ray
    // filter here.
    virtual Physics::FixtureFilter getAimFilter() const;
    // The aim ray's length, world units: "weapon.defaultMaxDist" here.
    virtual double getAimRange() const;
    // The aim sight's colour: opaque red here.
    virtual OpenGL::Color getAimColor() const;
    // Whether the player's head should look at a world point of the
    // weapon's choosing, and that point; false and zero here.
    virtual bool hasLookTarget() const;
    virtual Math::Vector2 getLookTarget() const;

    // Whether the weapon steers the camera's look toward a world point, and
    // that point; false and zero here.
    virtual bool hasCameraTarget() const;
    virtual Math::Vector2 getCameraTarget() const;
    // The weapon's own sight, shown in place of the player's while it is
    // aimed; none here.
    virtual std::shared_ptr<WeaponLaserSight> getLaserSight() const;

    // The weapon was stored in the active slot.
    virtual void onActivate();
    // It stops being the active weapon (moved to the back, replaced, removed).
    virtual void onDeactivate();
    // It leaves the player (replaced at a stand or removed).
    virtual void onDiscard();
    // The action state became AimingWeapon, or left it.
    virtual void onAimStart();
    virtual void onAimEnd();

    // The player's fire inputs while aiming this weapon; nothing here.
    virtual void onFirePressed();
    virtual void onFireReleased();
    virtual void onSecondaryPressed();
    virtual void onSecondaryReleased();
    // Inputs that reach the active weapon in every action state; a weapon
    // that reacts only while aimed tests that itself. Nothing here.
    virtual void onWeaponSpecial();
    virtual void onAdjustShotUp();
    virtual void onAdjustShotDown();

    virtual std::int32_t getWeaponType() const = 0;
    // Takes the option of a weapon made from a stand's record; nothing here.
    virtual void setOption(const WeaponInfo& info);
    // (getWeaponType, 0) here.
    virtual WeaponInfo getWeaponInfo() const;
    // Fills the sprite, transform and colour of the request's part of the
    // reticule; true when another part follows. False, leaving the request
    // alone, here.
    virtual bool getReticulePart(ReticuleRequest& request) const;
    // The weapon's own HUD drawing, once a frame while carried; nothing here.
    virtual void drawHud();

    // Whether the player's active weapon is this very object.
    bool isCurrent() const;
    // isCurrent, and the player is in AimingWeapon.
    bool isCurrentAndAiming() const;

    // What draws the weapon in the player's hands; empty until the concrete
    // weapon makes one.
    const std::shared_ptr<WeaponRenderable>& getRenderable() const { return renderable; }

protected:
    void setRenderable(const std::shared_ptr<WeaponRenderable>& value) { renderable = value; }
    virtual void onAddedToWorld(World::GameWorld& world);
    virtual void updateForces(World::PhaseContext& context);
    virtual void updateLogic(World::PhaseContext& context);

private:
    std::shared_ptr<WeaponRenderable> renderable;
};

}  // namespace TWWeapon
}  // namespace Project
