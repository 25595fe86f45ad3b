#pragma once

#include "foundation/setting/SettingHandle.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace TWPlayer {

// Draws the player character: the animation state's applied pose with
// everything hanging on its slots (the player's sprites, the weapons, the
// laser sight), placed at the body's position. With "player.drawDebug" it
// also outlines the activation box and the activation point (white) and
// marks where the active weapon's barrel is (red). The animation state owns
// it; the world only offers it to the render pass.
class PlayerRenderable : public Render::BaseRenderable {
public:
    PlayerRenderable();
    ~PlayerRenderable() override;

    void render(Render::RenderingInterface& renderer) override;

private:
    Animation::PoseRenderer poseRenderer;
    Setting::SettingHandle drawDebug;
};

}  // namespace TWPlayer
}  // namespace Project
