#pragma once

#include <cstdint>
#include <memory>

#include "foundation/audio/AudioSource.h"
#include "foundation/setting/SettingHandle.h"
#include "weapon/CachedPositionWeapon.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

class PolarityBeamRenderable;

// A gun held like a magnet of one polarity, blue or red. While the fire
// button is held the beam joins the gun to what the player aims at; a
// polarised body (a fixture of the category "polarity_blue" or
// "polarity_red", or a body of a PolarityTarget) is pushed away along the
// aim when its polarity equals the gun's and pulled toward the player when
// it differs, with a force proportional to its mass. The second button,
// aimed at a polarity change node that offers the other polarity, swaps
// the gun's.
//
// The beam works in phase 5, after the player's weapon state has cast the
// aim ray of the step.
class PolarityBeam : public CachedPositionWeapon {
public:
    PolarityBeam();
    ~PolarityBeam() override;

    bool inPhase5() const override { return true; }
    void updatePhase5(World::PhaseContext& context) override;

    bool mayStopAiming() const override { return !firing; }
    bool maySwitchAway() const override { return !firing; }
    bool isAimValid() const override { return !isBeamShown(); }
    double getAimRange() const override { return maxAimDist.getDouble(); }
    OpenGL::Color getAimColor() const override;
    void onFirePressed() override { startBeam(); }
    void onFireReleased() override { stopBeam(); }
    void onDeactivate() override { stopBeam(); }
    void onAimEnd() override { stopBeam(); }
    void onSecondaryPressed() override { changePolarity(); }
    // One part: the beam's reticule sprite.
    bool getReticulePart(ReticuleRequest& request) const override;
    std::int32_t getWeaponType() const override { return polarityBeamType; }
    // Red exactly when the option is 1.
    void setOption(const WeaponInfo& info) override { setPolarity(info.option == 1); }
    WeaponInfo getWeaponInfo() const override { return WeaponInfo(polarityBeamType, red ? 1 : 0); }

    bool isRed() const { return red; }
    void setPolarity(bool toRed);
    bool isFiring() const { return firing; }
    // Firing, and the beam met a target this step.
    bool isBeamShown() const;
    std::shared_ptr<PolarityBeamRenderable> getBeamRenderable() const { return beamRenderable; }

    void startBeam();
    void stopBeam();
    // Takes the other polarity when the node under the aim offers it (the
    // node glows, a flash runs along the aim, gun and node sound), else plays
    // the refusal.
    void changePolarity();
    // One step of the beam: dt in seconds.
    void updateBeam(double dt);

protected:
    void onAddedToWorld(World::GameWorld& world) override;

private:
    std::shared_ptr<PolarityBeamRenderable> beamRenderable;
    std::shared_ptr<const Texture::Sprite> reticule;
    bool red;
    bool firing;
    Audio::AudioSource humSource;
    Audio::AudioSource hitSource;
    std::shared_ptr<const Audio::Sound> changeGunSound;
    std::shared_ptr<const Audio::Sound> changeNodeSound;
    Setting::SettingHandle maxAimDist;
    Setting::SettingHandle forceMassMult;
    Setting::SettingHandle beamOffsetRate;
};

}  // namespace TWWeapon
}  // namespace Project
