#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

// The polarity beam gun in the player's hands: its body in the gun's
// colour, glowing brighter while it fires, and while the beam meets a
// target a textured, pulsing, scrolling beam from the barrel to the aim
// point that fades in over its first stretch and ends in a bright disc.
// The gun feeds it every step.
class PolarityBeamRenderable : public WeaponRenderable {
public:
    PolarityBeamRenderable();
    ~PolarityBeamRenderable() override;

    void setRed(bool value) { red = value; }
    bool isRed() const { return red; }
    void setFiring(bool value) { firing = value; }
    bool isFiring() const { return firing; }
    void setBeamOn(bool value) { beamOn = value; }
    bool isBeamOn() const { return beamOn; }
    // World units.
    void setBeamEnd(const Math::Vector2& point) { beamEnd = point; }
    const Math::Vector2& getBeamEnd() const { return beamEnd; }
    void setBeamAlpha(float value) { beamAlpha = value; }
    float getBeamAlpha() const { return beamAlpha; }
    // The texture's scroll along the beam, world units, kept within one
    // texture width (the scroll repeats with the texture, and an offset
    // that only grows would lose precision).
    void setBeamOffset(double value);
    double getBeamOffset() const { return beamOffset; }

    // Red exactly when the record's option is 1.
    void setOption(const WeaponInfo& info) override;
    void draw(const Animation::PoseSlotDrawInfo& info) const override;

    // The pulse factor at a game time (seconds): 1 + magnitude x
    // sin(2 pi t / period); 1 when the period is not positive.
    static double pulseAt(double seconds, double magnitude, double period);

private:
    void drawBeam(const Animation::PoseSlotDrawInfo& info) const;

    std::shared_ptr<const Texture::Sprite> bodySprites[2];
    std::shared_ptr<const Texture::Sprite> beamSprite;
    bool red;
    bool firing;
    // From the root of the gun's skeleton, pose units.
    Math::Vector2 barrelOffset;
    float beamAlpha;
    bool beamOn;
    Math::Vector2 beamEnd;
    double beamOffset;
    Setting::SettingHandle defaultGlowAlpha;
    Setting::SettingHandle firingGlowAlpha;
    Setting::SettingHandle beamFadeInDist;
    Setting::SettingHandle beamPulsatePeriodSecs;
    Setting::SettingHandle beamPulsateMagnitude;
};

}  // namespace TWWeapon
}  // namespace Project
