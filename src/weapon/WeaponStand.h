#pragma once

#include <memory>
#include <string>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/signal/SignalSender.h"
#include "geometry/world/WorldObject.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "graphics/render/BaseRenderable.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/Activator.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace Animation {
class Skeleton;
}  // namespace Animation
namespace Map {
class MapObject;
}  // namespace Map
namespace Render {
class CustomSpriteRenderable;
}  // namespace Render
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

class WeaponRenderable;

// A level object that holds at most one weapon, bobbing over a pedestal with
// a glow. The player activates it to take the weapon, to swap it for the one
// in hand, or to put the weapon in hand onto an empty stand; the timed
// exchange is the player's, the stand only keeps the record of what it
// holds. Its signal is on while it holds a weapon. Weapon-confiscation
// gates put the weapons they take onto stands.
class WeaponStand : public World::WorldObject,
                    public TWObject::Activator,
                    public TWMap::SelfParsingObject,
                    public Render::BaseRenderable,
                    public TWSignal::SignalSender {
public:
    // Empty: type 4, option 0.
    WeaponStand();
    ~WeaponStand() override;

    // What a stand of the object type holds: "WeaponStandGrappleGun",
    // "WeaponStandPlatformGun", "WeaponStandGravityCrossbow" (option the int
    // property "ArrowType"), "WeaponStandPolarityBeam" (option "Polarity");
    // any other type (the plain "WeaponStand") holds nothing.
    static WeaponInfo weaponForMapObject(const Map::MapObject& mapObject);
    // The bob's height at the time: none for a period that is not positive.
    static double bobOffset(double timeSeconds, double periodSeconds, double magnitude);

    // The map object's position and the weapon its type names.
    void parse(TWMap::ParseContext& context) override;
    // The activation area, the pose items, the stand's drawing and its
    // light.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase6() const override { return true; }
    // The bob, once a frame.
    void updatePhase6(World::PhaseContext& context) override;

    void setWeapon(const WeaponInfo& info);
    // The type is not 4.
    bool hasWeapon() const;
    const WeaponInfo& getWeaponInfo() const { return weaponInfo; }
    const Math::Vector2& getPosition() const { return position; }
    void setPosition(const Math::Vector2& value) { position = value; }
    // Where the weapon hangs now; the stand's position without a pose.
    Math::Vector2 getWeaponPosition() const;

    Math::Vector2 getActivationPoint() const override { return activationPoint; }
    // While the player stands or aims the zapper, and holds a weapon other
    // than this stand's (so an empty stand refuses empty hands).
    bool canActivate() const override;
    // Hands the exchange to the player's action state.
    void activate() override;
    // "Pick up ...", "Swap for ..." (both of the player's slots full) or,
    // on an empty stand, "Place ..." with the weapon in hand; empty for an
    // empty stand and empty hands.
    std::string getPrompt() const override;

    void render(Render::RenderingInterface& renderer) override;
    bool isSignalOn() const override { return hasWeapon(); }

private:
    void rebuildWeaponRenderable();
    void addLight(World::GameWorld& world, const std::shared_ptr<const Texture::Sprite>& light);

    Math::Vector2 position;
    Math::Vector2 activationPoint;
    WeaponInfo weaponInfo;
    std::shared_ptr<WeaponRenderable> weaponRenderable;
    std::shared_ptr<const Animation::Skeleton> skeleton;
    std::shared_ptr<const Texture::Sprite> baseSprite;
    Animation::PoseSlotItemMap slotItems;
    Animation::AppliedPose appliedPose;
    Animation::PoseRenderer poseRenderer;
    std::shared_ptr<Render::CustomSpriteRenderable> lightGlow, lightShade;
    Setting::SettingHandle bobPeriodSeconds, bobMagnitude;
};

// The level loader's factory for the category "WeaponStand".
TWMap::CreatedObject createWeaponStand(const Map::MapObject& mapObject);

}  // namespace TWWeapon
}  // namespace Project
