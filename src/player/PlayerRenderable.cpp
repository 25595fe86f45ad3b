/*
 * Draws the current player's animated pose at the physics body's position each frame and, when the
 * player.drawDebug setting is on, marks the activation box and point and the active weapon's
 * position. The pose renderer is pointed at this frame's pose, slot items and stretch targets,
 * with the renderer as color applier and texture binder. It renders once and is then cleared.
 */
#include "player/PlayerRenderable.h"

#include "foundation/math/Color.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/RenderingInterface.h"
#include "player/GlobalPlayerManager.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"

namespace Project {
namespace TWPlayer {

namespace {

// Radius and segment count of every debug circle.
const double debugCircleRadius = 16.0;
const int debugCircleSegments = 64;

}  // namespace

PlayerRenderable::PlayerRenderable() : drawDebug(Setting::findSetting("player.drawDebug")) {}

PlayerRenderable::~PlayerRenderable() {}

void PlayerRenderable::render(Render::RenderingInterface& renderer) {
    // Each part is looked up through the player manager getter passed in, and any of them may be
    // empty.
    std::shared_ptr<PlayerAnimState> animState = currentPlayerPart(&GlobalPlayerManager::getPlayerAnimState);
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    // Without an animation state neither the pose nor the debug marks are drawn; without a physics
    // object the pose is drawn at the origin.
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
    renderer.unbind();
    // Where the activate key reaches and what it would aim at, in white.
    if (std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl)) {
        const OpenGL::Color white(OpenGL::Color::white, 1.0f);
        renderer.applyColor(white);
        renderer.setVertexGlowColor(white);
        OpenGL::drawBox(control->getActivationBox(), false);
        OpenGL::drawCircle(control->getActivationPoint(), debugCircleRadius, false, debugCircleSegments);
    }
    // The weapon in hand, in red.
    const OpenGL::Color red(OpenGL::Color::red, 1.0f);
    renderer.applyColor(red);
    renderer.setVertexGlowColor(red);
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    // The red circle is drawn only while a weapon is active, though red is applied either way.
    if (weapons && weapons->getActiveWeapon()) {
        OpenGL::drawCircle(weapons->getWeaponPosition(), debugCircleRadius, false, debugCircleSegments);
    }
}

}  // namespace TWPlayer
}  // namespace Project
