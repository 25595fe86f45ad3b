#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/Viewport.h"
#include "signal/trigger/ViewHeightControl.h"

namespace Project {
namespace TWPlayer {
class CameraController;
}  // namespace TWPlayer

namespace TWGame {

// How much of the level the screen shows. Owns the game's camera, the
// controller that makes it follow the player, and the viewport, and sets the camera's view size from the selectable view heights,
// or from a height a level trigger forces, changing it gradually. Also turns
// lengths between world units and screen pixels.
//
// The view height is in world units; the view width is always the height
// times the viewport's aspect ratio (the game loop keeps the viewport at the
// window's size).
//
// The game loop registers it as the level triggers' ViewHeightControl too.
class GameDisplay : public Misc::Singleton<GameDisplay>, public ViewHeightControl {
public:
    using Misc::Singleton<GameDisplay>::getInstance;
    using Misc::Singleton<GameDisplay>::setInstance;
    using Misc::Singleton<GameDisplay>::hasInstance;

    // Reads the view heights from the path array "setting/viewAreaHeights":
    // entries that parse as numbers, in order; a missing list leaves it empty.
    GameDisplay();
    ~GameDisplay() override;

    GameDisplay(const GameDisplay&) = delete;
    GameDisplay& operator=(const GameDisplay&) = delete;

    const std::shared_ptr<OpenGL::Camera2D>& getCamera() const { return camera; }
    const std::shared_ptr<OpenGL::Viewport>& getViewport() const { return viewport; }
    const std::shared_ptr<TWPlayer::CameraController>& getCameraController() const { return cameraController; }

    // The camera controller is told of the forcing and the look factor too.
    void setViewHeightForced(bool forced) override;
    bool isViewHeightForced() const { return viewHeightForced; }
    void setForcedViewHeight(double height) override { forcedViewHeight = height; }
    double getForcedViewHeight() const { return forcedViewHeight; }
    void setMouseLookFactor(double factor) override;
    double getMouseLookFactor() const { return mouseLookFactor; }

    const Container::Vector<double>& getViewHeights() const { return viewHeights; }

    // World units: a forced height above 0, else "camera.zoomOutViewHeight"
    // while the player zooms out, else the selected view height
    // ("camera.viewAreaIndex" modulo the list's size), else 800.
    double getTargetViewHeight() const;
    // Width over height of the viewport; 1 for a viewport without height.
    double getAspectRatio() const;

    // Sets the camera to the target size at once.
    void applyViewHeight() override;
    // Moves the camera's height toward the target at the gradual rate (world
    // units per second) for the frame's stepped time; the width always
    // follows the aspect ratio.
    void update(const Timing::Time& elapsed);
    // At a level start: the camera controller locks on the player again,
    // nothing forced, the forced height back to 800.
    void reset();

    double worldToPixels(double length) const;
    double pixelsToWorld(double length) const override;

private:
    void readViewHeights();

    std::shared_ptr<OpenGL::Camera2D> camera;
    std::shared_ptr<TWPlayer::CameraController> cameraController;
    std::shared_ptr<OpenGL::Viewport> viewport;
    Container::Vector<double> viewHeights;
    double forcedViewHeight;
    bool viewHeightForced;
    double mouseLookFactor;

    Setting::SettingHandle viewAreaIndex;
    Setting::SettingHandle zoomOutViewHeight;
    Setting::SettingHandle gradualHeightRate;
    Setting::SettingHandle forcedGradualHeightRate;
};

}  // namespace TWGame
}  // namespace Project
