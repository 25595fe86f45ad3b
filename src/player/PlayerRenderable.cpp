#include "player/PlayerRenderable.h"

#include "foundation/math/Color.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/RenderingInterface.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"

namespace Project {
namespace TWPlayer {

PlayerRenderable::PlayerRenderable() : drawDebug(Setting::findSetting("player.drawDebug")) {}

PlayerRenderable::~PlayerRenderable() {}

void PlayerRenderable::render(Render::RenderingInterface& renderer) {
    std::shared_ptr<PlayerAnimState> animState = currentPlayerPart(&GlobalPlayerManager::getPlayerAnimState);
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    if (!animState) return;
    std::shared_ptr<const Animation::AppliedPose> pose = animState->getAppliedPose();
    poseRenderer.setColorApplier(&renderer);
    poseRenderer.setTextureBinder(&renderer);
    poseRenderer.setPose(pose.get());
    poseRenderer.setSlotItems(&animState->getSlotItems());
    poseRenderer.setStretchTargets(&animState->getStretchTargets());
    poseRenderer.setOffset(physics ? physics->getPosition() : Math::Vector2());
    poseRenderer.render();
    // Nothing of this frame's objects is kept past the call.
    poseRenderer.setPose(nullptr);
    poseRenderer.setSlotItems(nullptr);
    poseRenderer.setStretchTargets(nullptr);
    poseRenderer.setColorApplier(nullptr);
    poseRenderer.setTextureBinder(nullptr);

    if (!drawDebug.getBool()) return;
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    if (!weapons || !weapons->getActiveWeapon()) return;
    renderer.unbind();
    const OpenGL::Color red(0, 1.0f);
    renderer.applyColor(red);
    renderer.setVertexGlowColor(red);
    OpenGL::drawCircle(poseRenderer.getOffset() + animState->getWeaponPointPosition(PlayerAnimState::CurrentPose),
                       16.0, false, 64);
}

}  // namespace TWPlayer
}  // namespace Project
