#pragma once

#include <cstdint>
#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "weapon/CachedPositionWeapon.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio
namespace Spatial {
class ShapeList;
}  // namespace Spatial
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

class PlatformGunPlatform;

// The platform gun: "fire" makes or moves the kind-0 platform at the aim
// point, "secondary_fire" the kind-1 platform, "weapon_special" clears both.
// It fires only while the player stands on ground and the platform would
// touch no platform-denial zone; otherwise the player hears "weapon/fail".
// While aimed it previews the platform with two jump lines, and it points at
// platforms out of view with arrows at the view's border. It owns its
// platforms: they go when the gun goes.
class PlatformGun : public CachedPositionWeapon {
public:
    enum { platformKindCount = 2 };

    PlatformGun();
    ~PlatformGun() override;

    std::int32_t getWeaponType() const override;
    // The base answer, then standing on ground, then a clear aim.
    bool canFire() const override;
    bool isAimValid() const override { return true; }
    // No farther than the look position, nor than "platformGun.maxAimDist".
    double getAimRange() const override;
    // Red, faint while the gun may not fire.
    OpenGL::Color getAimColor() const override;
    void onFirePressed() override;
    void onSecondaryPressed() override;
    // Clears both platforms; with none to clear the player hears a fail.
    void onWeaponSpecial() override;
    // The gun leaves the player: its platforms go, with their effects.
    void onDiscard() override;
    bool getReticulePart(ReticuleRequest& request) const override;
    void drawHud() override;

    // The player stands on a fixture of the "ground" category.
    bool isOnPlatformGround() const;
    // No platform-denial zone meets the platform's box at the aim point;
    // asked again only when the aim point moves.
    bool isAimClear() const;
    // Makes the platform when the gun may fire, else the fail sound while
    // aimed.
    void fire(int kind, const Math::Vector2& point);
    void createPlatform(int kind, const Math::Vector2& point);
    // False when that kind has no platform.
    bool destroyPlatform(int kind);
    bool destroyAllPlatforms();
    // Empty for no platform or a kind other than 0 and 1.
    std::shared_ptr<PlatformGunPlatform> getPlatform(int kind) const;
    const Spatial::AlignedBox2D& getPlatformBox() const { return platformBox; }

protected:
    void onAddedToWorld(World::GameWorld& world) override;
    // The platforms' two checks: solid requested before the physics step,
    // tried after it.
    void updateForces(World::PhaseContext& context) override;
    void updateLogic(World::PhaseContext& context) override;

private:
    void drawAimPreview();
    void drawOffscreenArrows();

    std::shared_ptr<PlatformGunPlatform> platforms[platformKindCount];
    std::shared_ptr<const Texture::Sprite> reticule;
    std::uint16_t groundCategories;
    Spatial::AlignedBox2D platformBox;
    mutable bool aimClear;
    mutable Math::Vector2 aimClearPoint;
    std::shared_ptr<const Spatial::ShapeList> platformShapes;
    std::shared_ptr<const Audio::Sound> createGunSound, createPlatformSound, destroyPlatformSound;
};

}  // namespace TWWeapon
}  // namespace Project
