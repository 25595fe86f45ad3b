#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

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
namespace TWObject {
class FlameObject;
}  // namespace TWObject

namespace TWWeapon {

class ArrowIgniteFilter;
class ArrowProjectile;
class CrossbowLaserSight;
class CrossbowRenderable;

// The gravity crossbow. While the player aims it, its draw d rises toward
// the chosen draw level: the string bends back, a hum rises in gain and
// pitch, and the reticule's halves close in on the centre dot. Its sight
// shows the path an arrow would fly at the current draw, falling under
// gravity (newton arrows, type 0) or bending toward the kepler bodies
// (kepler arrows, type 1). A small flame sits on the nocked arrow: while
// the crossbow is in hand it can catch fire from flames nearby and light
// others.
//
// The levels come from the path array "weapon/crossbowDrawFactors", in
// ascending order; secondary fire and weapon special step through them (both
// ways round), the shot-adjust inputs fine-tune the chosen one. A table
// without a number gives one level, full draw.
//
// Fire, while the aim is valid (the draw at or past the smallest level),
// looses an arrow of the crossbow's type from the aim origin along the aim
// at the fire speed, lit when the crossbow's flame burns: the arrow flies the
// path the sight showed. The player then plays the reload animation; until
// it ends the crossbow is "fired": no nocked arrow, no flame, and the aim
// cannot be left.
class Crossbow : public CachedPositionWeapon {
public:
    Crossbow();
    ~Crossbow() override;

    bool inPhase5() const override { return true; }
    void updatePhase5(World::PhaseContext& context) override;

    bool mayStopAiming() const override;
    bool isAimValid() const override;
    bool usesAimRay() const override;
    Math::Vector2 getBarrelOffset() const override;
    std::shared_ptr<WeaponLaserSight> getLaserSight() const override;
    void onFirePressed() override;
    void onSecondaryPressed() override;
    void onWeaponSpecial() override;
    void onAdjustShotUp() override;
    void onAdjustShotDown() override;
    std::int32_t getWeaponType() const override;
    void setOption(const WeaponInfo& info) override;
    WeaponInfo getWeaponInfo() const override;
    bool getReticulePart(ReticuleRequest& request) const override;

    void setArrowType(std::int32_t type);
    std::int32_t getArrowType() const { return arrowType; }
    bool isFired() const { return fired; }
    double getDrawFactor() const { return drawFactor; }
    // The chosen level plus the fine adjustment while the crossbow is in
    // hand and aimed; 0 otherwise.
    double getTargetDraw() const;
    // World units a second: "crossbow.minFireSpeed" below the smallest
    // level, rising along the curve to "crossbow.maxFireSpeed" at full draw.
    double getFireSpeed() const;
    void setFlameLit(bool lit);
    // The shot fire gives; false, changing nothing, unless the crossbow is
    // in hand, aimed with a valid aim and not fired already.
    bool launchArrow();
    // The arrow loosed last, while it is in the world.
    std::shared_ptr<ArrowProjectile> getLastArrow() const { return lastArrow.lock(); }
    // The sound of "weapon/crossbowFireSoundMap" for a draw: the one of the
    // smallest key not below it; none above every key.
    std::shared_ptr<const Audio::Sound> findFireSound(double draw) const;

    const std::vector<double>& getDrawFactors() const { return drawFactors; }
    double getMinDrawFactor() const { return minDrawFactor; }
    double getMaxDrawFactor() const { return maxDrawFactor; }
    std::uint32_t getDrawIndex() const { return drawIndex; }
    double getDrawAdjust() const { return drawAdjust; }
    const std::shared_ptr<CrossbowRenderable>& getCrossbowRenderable() const { return renderable; }
    const std::shared_ptr<TWObject::FlameObject>& getFlame() const { return flame; }
    const Audio::AudioSource& getHumSource() const { return humSource; }

    // Next or previous level, wrapping round; only while aimed.
    void stepDrawLevel(bool up);
    // Moves the target by "crossbow.drawFactorAdjustIncrement", re-basing it
    // onto the level at or below it; only while aimed, and never beyond the
    // smallest or largest level.
    void adjustDraw(bool up);
    // Draw change a second for the player's state.
    double getDrawRate() const;

protected:
    void onAddedToWorld(World::GameWorld& world) override;
    void updateLogic(World::PhaseContext& context) override;

private:
    // (d - m) / (1 - m): how far the draw is past the smallest level; 1
    // when the smallest level is already full draw.
    double drawRatio() const;

    std::shared_ptr<CrossbowRenderable> renderable;
    std::shared_ptr<CrossbowLaserSight> laserSight;
    std::shared_ptr<const Texture::Sprite> dotReticule;
    std::shared_ptr<const Texture::Sprite> arrowReticule;
    std::shared_ptr<TWObject::FlameObject> flame;
    std::shared_ptr<ArrowIgniteFilter> igniteFilter;
    std::weak_ptr<ArrowProjectile> lastArrow;
    std::vector<double> drawFactors;
    double drawFactor;
    double minDrawFactor;
    double maxDrawFactor;
    std::uint32_t drawIndex;
    double drawAdjust;
    std::int32_t arrowType;
    bool fired;
    std::map<double, std::shared_ptr<const Audio::Sound>> fireSounds;
    std::shared_ptr<const Audio::Sound> drawLevelSound;
    Audio::AudioSource humSource;
    Setting::SettingHandle defaultRate;
    Setting::SettingHandle aimingRate;
    Setting::SettingHandle fireRate;
    Setting::SettingHandle adjustIncrement;
    Setting::SettingHandle humBaseGain;
    Setting::SettingHandle humPitchFactor;
    Setting::SettingHandle minFireSpeed;
    Setting::SettingHandle maxFireSpeed;
    Setting::SettingHandle drawFactorPow;
    Setting::SettingHandle reticuleMaxSep;
};

}  // namespace TWWeapon
}  // namespace Project
