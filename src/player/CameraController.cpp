/*
 * Moves the camera each logic step. It tracks the player's position, either locked to it,
 * following elastically while grappling, or blending back afterwards. It then eases a look offset
 * toward the player's look vector, scaled by a reach and kept inside the level bounds. The camera,
 * the audio listener and an enlarged particle region are placed from the result. The look limits
 * and getLookVectorTowards measure from the tracked point, so tracking runs before the offset is
 * computed.
 */
#include "player/CameraController.h"

#include <algorithm>

#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWPlayer {

namespace {

// value / reach clamped to [-1, 1]; 0 without reach.
double lookFraction(double value, double reach) {
    // Written as !(reach > 0.0) so that a zero, negative or NaN setting also yields 0.
    if (!(reach > 0.0)) return 0.0;
    return std::min(1.0, std::max(-1.0, value / reach));
}

// The offset along one axis cut so that the view's centre, tracked + offset,
// stays where the view of half size half lies within [min, max], or, where
// the tracked centre itself lies outside that range, between it and the
// range. A view larger than the range may only move toward its middle.
double limitAxis(double tracked, double offset, double min, double max, double half) {
    // Example: min 0, max 100, half 20 gives an allowed centre range of 20 to 80. Tracked 70 with
    // offset 30 clamps to 80, so the offset becomes 10. Tracked 90 lies outside: offset -5 stays,
    // but +5 is cut to 0.
    double low = min + half;
    double high = max - half;
    // When the view is wider than the level, both ends collapse to the level's middle.
    if (low > high) low = high = (min + max) / 2.0;
    const double from = std::min(low, tracked);
    const double to = std::max(high, tracked);
    return std::min(to, std::max(from, tracked + offset)) - tracked;
}

}  // namespace

CameraController::CameraController(const std::shared_ptr<OpenGL::Camera2D>& camera)
    : camera(camera),
      elastic(false),
      locked(true),
      relockTimer(0.0),
      viewHeightForced(false),
      mouseLookFactor(0.0),
      levelBounds(Math::Vector2(), Math::Vector2()),
      maxMouseLookDistX(Setting::findSetting("camera.maxMouseLookDistX")),
      maxMouseLookDistY(Setting::findSetting("camera.maxMouseLookDistY")),
      minSpeed(Setting::findSetting("camera.minSpeed")),
      idealTravelTime(Setting::findSetting("camera.idealTravelTime")),
      particleZoneExpansion(Setting::findSetting("camera.particleZoneExpansion")),
      zoomOutLookFactor(Setting::findSetting("camera.zoomOutLookFactor")),
      elasticTrackingIdealTime(Setting::findSetting("camera.elasticTrackingIdealTime")),
      elasticTrackingMinSpeed(Setting::findSetting("camera.elasticTrackingMinSpeed")),
      trackingRelockDuration(Setting::findSetting("camera.trackingRelockDuration")) {}

CameraController::~CameraController() {}

void CameraController::resetState() {
    locked = true;
    elastic = false;
}

Math::Vector2 CameraController::getLookVectorTowards(const Math::Vector2& point) const {
    const Math::Vector2 d = point - trackedPoint;
    return Math::Vector2(lookFraction(d.x(), maxMouseLookDistX.getDouble()),
                         lookFraction(d.y(), maxMouseLookDistY.getDouble()));
}

Math::Vector2 CameraController::approach(const Math::Vector2& from, const Math::Vector2& target, double dt,
                                         double minSpeed, double idealTime) {
    // Speed is gap / idealTime but at least minSpeed, so a far target is reached in about
    // idealTime. A step that covers the gap snaps to the target, which also avoids dividing by a
    // gap of 0. Example: gap 10, idealTime 0.5, minSpeed 4, dt 0.1 gives speed 20 and a step of 2.
    const double gap = (target - from).length();
    if (!(idealTime > 0.0)) return target;
    const double speed = std::max(minSpeed, gap / idealTime);
    const double step = dt * speed;
    if (step >= gap) return target;
    return from + (target - from) / gap * step;
}

void CameraController::updatePhase4(World::PhaseContext& context) {
    const double dt = context.getTime().getSeconds();
    // Without a camera, or with no positive time step, nothing moves this step.
    if (!camera || !(dt > 0.0)) return;
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);

    // The mode changes before tracking, so grappling's start or end takes effect in the same step.
    setElastic(state && state->getActionState() == PlayerState::Grappling);
    updateTracking(dt, physics ? physics->getPosition() : Math::Vector2());

    const bool zoomingOut = control && control->isZoomingOut();
    const double f = getLookFactor(zoomingOut);
    Math::Vector2 reach;
    // Otherwise half the view size is subtracted, so the view's far edge, not its centre, stops at
    // the scaled look distance.
    if (zoomingOut && !viewHeightForced) {
        reach = Math::Vector2(std::max(maxMouseLookDistX.getDouble() * f, 0.0),
                              std::max(maxMouseLookDistY.getDouble() * f, 0.0));
    } else {
        reach = Math::Vector2(std::max(maxMouseLookDistX.getDouble() * f - camera->getHalfWidth(), 0.0),
                              std::max(maxMouseLookDistY.getDouble() * f - camera->getHalfHeight(), 0.0));
    }
    // Each look vector component is multiplied by its own axis reach before the level limit cuts
    // it.
    const Math::Vector2 target =
        limitLookToLevel((control ? control->getCameraLookVector() : Math::Vector2()).componentProduct(reach));
    lookOffset = approach(lookOffset, target, dt, minSpeed.getDouble(), idealTravelTime.getDouble());

    camera->setCenter(trackedPoint + lookOffset);
    Audio::GlobalAudioManager* audio = Audio::GlobalAudioManager::getInstance();
    if (audio) audio->setListenerPosition(camera->getCenter(), 1.0f);

    const double growth = particleZoneExpansion.getDouble();
    // A new region each step: a copy of the camera expanded by half the expansion setting on each
    // axis.
    particleZone = std::make_shared<OpenGL::Camera2D>(camera->expandedCopy(Math::Vector2(growth / 2, growth / 2)));
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (particles) particles->setRegion(particleZone);

    if (control) control->updateLookForCamera();
}

void CameraController::setElastic(bool flag) {
    // Only a real change acts, so the relock timer starts once, when grappling ends.
    if (flag == elastic) return;
    elastic = flag;
    if (flag) {
        locked = false;
    } else {
        // The blend back starts from where elastic tracking left the camera.
        relockStart = trackedPoint;
        relockTimer = trackingRelockDuration.getDouble();
    }
}

void CameraController::updateTracking(double dt, const Math::Vector2& playerPosition) {
    if (locked) {
        trackedPoint = playerPosition;
    } else if (elastic) {
        trackedPoint = approach(trackedPoint, playerPosition, dt, elasticTrackingMinSpeed.getDouble(),
                                elasticTrackingIdealTime.getDouble());
    } else {
        // A straight blend from where elastic tracking ended to the moving
        // player; no blend time locks at once.
        relockTimer -= dt;
        const double duration = trackingRelockDuration.getDouble();
        // Example: duration 0.5 and 0.25 left gives r = 0.5, halfway between the start and the
        // player. When r reaches 0 the camera locks.
        if (relockTimer <= 0.0 || !(duration > 0.0)) {
            trackedPoint = playerPosition;
            locked = true;
        } else {
            const double r = relockTimer / duration;
            trackedPoint = relockStart * r + playerPosition * (1.0 - r);
        }
    }
}

Math::Vector2 CameraController::limitLookToLevel(const Math::Vector2& target) const {
    // An empty or inverted level rectangle (the initial one is empty) means no limit.
    if (!(levelBounds.getWidth() > 0.0) || !(levelBounds.getHeight() > 0.0)) return target;
    return Math::Vector2(limitAxis(trackedPoint.x(), target.x(), levelBounds.getMinX(), levelBounds.getMaxX(),
                                   camera->getHalfWidth()),
                         limitAxis(trackedPoint.y(), target.y(), levelBounds.getMinY(), levelBounds.getMaxY(),
                                   camera->getHalfHeight()));
}

double CameraController::getLookFactor(bool zoomingOut) const {
    // A forced view height uses the stored factor, whether or not the player is zooming out.
    if (viewHeightForced) return mouseLookFactor;
    return zoomingOut ? zoomOutLookFactor.getDouble() : 1.0;
}

}  // namespace TWPlayer
}  // namespace Project
