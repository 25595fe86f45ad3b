/*
 * Owns the 2D camera, its controller and the viewport, and eases the camera's view height toward a
 * target. getTargetViewHeight picks the target in this order: a positive forced height, the
 * zoom-out height while the player zooms out, then the view area height chosen by
 * "camera.viewAreaIndex". update moves the height by rate times elapsed seconds each frame without
 * overshooting, while width always follows aspect times height. The conversions scale lengths by
 * viewport height over view height.
 */
#include "game/play/GameDisplay.h"

#include <algorithm>

#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "player/CameraController.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"

namespace Project {
namespace TWGame {

namespace {

// The view height when nothing selects another, in world units.
const double defaultViewHeight = 800.0;

}  // namespace

// The viewport starts at 800 by 600. The four settings are held and read again at each use.
GameDisplay::GameDisplay()
    : camera(std::make_shared<OpenGL::Camera2D>()),
      cameraController(std::make_shared<TWPlayer::CameraController>(camera)),
      viewport(std::make_shared<OpenGL::Viewport>(0, 0, 800, 600)),
      forcedViewHeight(defaultViewHeight),
      viewHeightForced(false),
      mouseLookFactor(0.0),
      viewAreaIndex(Setting::findSetting("camera.viewAreaIndex")),
      zoomOutViewHeight(Setting::findSetting("camera.zoomOutViewHeight")),
      gradualHeightRate(Setting::findSetting("camera.gradualHeightRate")),
      forcedGradualHeightRate(Setting::findSetting("camera.forcedGradualHeightRate")) {
    readViewHeights();
}

GameDisplay::~GameDisplay() {}

// Entries that do not parse as numbers are skipped. With no manager or list, viewHeights stays
// empty and the default height is used.
void GameDisplay::readViewHeights() {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return;
    std::shared_ptr<const Resource::ResourcePathArray> list =
        std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
            resources->getResource(Resource::pathArrayType, "setting/viewAreaHeights"));
    if (!list) return;
    for (std::uint32_t i = 0; i < list->size(); ++i) {
        double height = 0.0;
        if (Misc::parseDouble(list->get(i), height)) viewHeights.add(height);
    }
}

double GameDisplay::getTargetViewHeight() const {
    if (viewHeightForced && forcedViewHeight > 0.0) return forcedViewHeight;
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
    if (control && control->isZoomingOut()) return zoomOutViewHeight.getDouble();
    if (viewHeights.isEmpty()) return defaultViewHeight;
    std::uint32_t index = static_cast<std::uint32_t>(viewAreaIndex.getInt());
    // The index wraps: with 3 heights, index 4 picks entry 1.
    return viewHeights.get(index % viewHeights.size());
}

double GameDisplay::getAspectRatio() const {
    // A viewport of zero height counts as square, avoiding a division by zero.
    if (viewport->getHeight() <= 0) return 1.0;
    return static_cast<double>(viewport->getWidth()) / viewport->getHeight();
}

// Jumps straight to the target, unlike update's gradual change.
void GameDisplay::applyViewHeight() {
    double target = getTargetViewHeight();
    camera->setSize(getAspectRatio() * target, target);
}

void GameDisplay::update(const Timing::Time& elapsed) {
    double target = getTargetViewHeight();
    double aspect = getAspectRatio();
    if (camera->getViewHeight() == target && camera->getViewWidth() == aspect * target) return;

    double rate = viewHeightForced ? forcedGradualHeightRate.getDouble() : gradualHeightRate.getDouble();
    double change = elapsed.getSeconds() * rate;
    double current = camera->getViewHeight();
    // Example: current 600, target 800, rate 400 and 0.1 s give a change of 40, so the height
    // becomes 640. The width takes the new aspect at once.
    double height = target > current ? std::min(current + change, target) : std::max(current - change, target);
    camera->setSize(aspect * height, height);
}

void GameDisplay::setViewHeightForced(bool forced) {
    viewHeightForced = forced;
    cameraController->setViewHeightForced(forced);
}

void GameDisplay::setMouseLookFactor(double factor) {
    mouseLookFactor = factor;
    cameraController->setMouseLookFactor(factor);
}

void GameDisplay::reset() {
    cameraController->resetState();
    setViewHeightForced(false);
    forcedViewHeight = defaultViewHeight;
}

double GameDisplay::worldToPixels(double length) const {
    // Example: a 600 pixel viewport and a view height of 800 turn 100 world units into 75 pixels.
    return viewport->getHeight() * (length / camera->getViewHeight());
}

double GameDisplay::pixelsToWorld(double length) const {
    return camera->getViewHeight() * (length / viewport->getHeight());
}

}  // namespace TWGame
}  // namespace Project
