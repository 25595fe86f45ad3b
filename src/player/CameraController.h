#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace OpenGL {
class Camera2D;
}  // namespace OpenGL

namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace TWPlayer {

// Moves the game's camera with the player, in update phase 4 after the
// player's physics object: it tracks the player's position (firmly, or
// elastically while the player hangs from the grapple, blending back over a
// fixed time afterwards), adds a smoothed look offset toward where the
// player points, places the sound listener at the camera and gives the
// particle manager the view, grown by a margin, as the region where
// particles matter.
//
// Looking never carries the view further past the level's edges than
// following the player already does: the look offset is there to show more
// of the level, and beyond its edges there is only the black of the
// boundary mask.
//
// The game display owns it with its camera; the display tells it when the
// view height is forced by a level, and with which mouse-look factor; the
// game loop gives it each level's bounds.
class CameraController : public World::WorldObject {
public:
    explicit CameraController(const std::shared_ptr<OpenGL::Camera2D>& camera);
    ~CameraController() override;

    bool inPhase4() const override { return true; }
    // Nothing without a camera or for a step of no length.
    void updatePhase4(World::PhaseContext& context) override;

    // Locked on the player again, at the next update.
    void resetState();
    // (point - tracked point) over the look reach, each axis clamped to
    // [-1, 1]; 0 on an axis without reach.
    Math::Vector2 getLookVectorTowards(const Math::Vector2& point) const;

    // The level's extent, which the look offset keeps to; without it (or
    // with an empty box) the look is not limited.
    void setLevelBounds(const Spatial::AlignedBox2D& bounds) { levelBounds = bounds; }

    void setViewHeightForced(bool forced) { viewHeightForced = forced; }
    void setMouseLookFactor(double factor) { mouseLookFactor = factor; }

    const Math::Vector2& getTrackedPoint() const { return trackedPoint; }
    const Math::Vector2& getLookOffset() const { return lookOffset; }
    bool isElastic() const { return elastic; }
    bool isLocked() const { return locked; }

private:
    void setElastic(bool flag);
    void updateTracking(double dt, const Math::Vector2& playerPosition);
    double getLookFactor(bool zoomingOut) const;
    // The look offset on its way to target, limited to the level's bounds.
    Math::Vector2 limitLookToLevel(const Math::Vector2& target) const;
    // Moves from toward target by at most max(minSpeed, gap / idealTime) x
    // dt; onto the target once that reaches it. Without an ideal time the
    // gap closes at once.
    static Math::Vector2 approach(const Math::Vector2& from, const Math::Vector2& target, double dt, double minSpeed,
                                  double idealTime);

    std::shared_ptr<OpenGL::Camera2D> camera;
    Math::Vector2 lookOffset;
    Math::Vector2 trackedPoint;
    bool elastic;
    bool locked;
    Math::Vector2 relockStart;
    // Seconds left of the blend back to the player.
    double relockTimer;
    std::shared_ptr<const Spatial::SpatialObject2D> particleZone;
    bool viewHeightForced;
    double mouseLookFactor;
    Spatial::AlignedBox2D levelBounds;

    Setting::SettingHandle maxMouseLookDistX;
    Setting::SettingHandle maxMouseLookDistY;
    Setting::SettingHandle minSpeed;
    Setting::SettingHandle idealTravelTime;
    Setting::SettingHandle particleZoneExpansion;
    Setting::SettingHandle zoomOutLookFactor;
    Setting::SettingHandle elasticTrackingIdealTime;
    Setting::SettingHandle elasticTrackingMinSpeed;
    Setting::SettingHandle trackingRelockDuration;
};

}  // namespace TWPlayer
}  // namespace Project
