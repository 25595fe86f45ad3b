/*
 * Runs the polarity beam. While firing, each step takes the body under the player's aim, finds its
 * polarity from the hit fixture's category bits or a PolarityTarget parent, and pushes or pulls it
 * along the aim with a force scaled by its mass. The weapon's own polarity changes only through
 * changePolarity, which needs a PolarityChangeNode under the aim that offers the other colour. The
 * renderable created in onAddedToWorld mirrors polarity, firing, beam end, alpha and a scrolling
 * offset, while two looping sounds trade gain between hum and hit.
 */
#include "weapon/PolarityBeam.h"

#include <box2d/b2_fixture.h>

#include "effect/FadingLineEffect.h"
#include "effect/RenderEffect.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/texture/Sprite.h"
#include "object/fixture/PolarityChangeNode.h"
#include "object/target/PolarityTarget.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAudio.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"
#include "weapon/PolarityBeamRenderable.h"
#include "weapon/PolarityColor.h"
#include "weapon/ReticuleRequest.h"

namespace Project {
namespace TWWeapon {

namespace {

std::shared_ptr<const Audio::Sound> findSound(const char* name) {
    return Resource::findResourceAs<Audio::Sound>(Resource::soundType, name);
}

std::shared_ptr<TWPlayer::PlayerWeaponState> playerWeapons() {
    return TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
}

std::shared_ptr<TWPlayer::PlayerAudio> playerAudio() {
    return TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
}

// World units: the effect draws its line in world coordinates.
const float changeFlashWidth = 4.0f;

}  // namespace

// red starts false, so the first changePolarity asks the node for Red. The setting handles are
// kept and read at each use.
PolarityBeam::PolarityBeam()
    : reticule(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "reticule/polarityBeam")),
      red(false),
      firing(false),
      humSource(Audio::SoundEffectChannel),
      hitSource(Audio::SoundEffectChannel),
      changeGunSound(findSound("weapon/polarityBeam/polarityChangeGun")),
      changeNodeSound(findSound("weapon/polarityBeam/polarityChangeNode")),
      maxAimDist(Setting::findSetting("polarityBeam.maxAimDist")),
      forceMassMult(Setting::findSetting("polarityBeam.forceMassMult")),
      beamOffsetRate(Setting::findSetting("polarityBeam.beamOffsetRate")) {
    // Both sources loop; updateBeam starts them together and picks the one heard through gain
    // alone.
    humSource.setLooping(true);
    humSource.setBuffer(findSound("weapon/polarityBeam/beamHum"));
    hitSource.setLooping(true);
    hitSource.setBuffer(findSound("weapon/polarityBeam/beamHit"));
}

PolarityBeam::~PolarityBeam() {}

OpenGL::Color PolarityBeam::getAimColor() const { return polarityColor(red); }

bool PolarityBeam::getReticulePart(ReticuleRequest& request) const {
    request.sprite = reticule;
    return false;
}

// The one place red changes, and it keeps the renderable's colour in step. Before onAddedToWorld
// there is no renderable, which is why onAddedToWorld copies red across.
void PolarityBeam::setPolarity(bool toRed) {
    red = toRed;
    if (beamRenderable) beamRenderable->setRed(red);
}

// updateBeam turns the beam on only while a live body is under the aim.
bool PolarityBeam::isBeamShown() const { return firing && beamRenderable && beamRenderable->isBeamOn(); }

void PolarityBeam::onAddedToWorld(World::GameWorld&) {
    beamRenderable = std::make_shared<PolarityBeamRenderable>();
    beamRenderable->setRed(red);
    setRenderable(beamRenderable);
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/polarityBeam");
    if (skeleton) cacheNodeOffsets(*skeleton);
}

void PolarityBeam::startBeam() {
    firing = true;
    if (beamRenderable) beamRenderable->setFiring(true);
}

void PolarityBeam::stopBeam() {
    if (!firing) return;
    firing = false;
    if (beamRenderable) beamRenderable->setFiring(false);
}

void PolarityBeam::changePolarity() {
    // Calls the base Weapon::canFire directly rather than any override.
    if (!Weapon::canFire()) return;
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = playerWeapons();
    std::shared_ptr<TWPlayer::PlayerAudio> audio = playerAudio();
    std::shared_ptr<Physics::PhysicsBody> body = weapons ? weapons->getAimTarget().lock() : nullptr;
    // The aim target is held weakly by the weapon state; dynamic_cast picks out only bodies owned
    // by a PolarityChangeNode.
    auto* node = body ? dynamic_cast<TWObject::PolarityChangeNode*>(body->getParent()) : nullptr;
    const bool toRed = !red;
    // When red is false, toRed is true, so the node must offer Red; otherwise the fail sound plays
    // and nothing changes.
    if (!node || !node->offersPolarity(toRed ? TWObject::PolarityChangeNode::Red : TWObject::PolarityChangeNode::Blue)) {
        if (audio) audio->playSound(TWPlayer::PlayerAudio::FailSound);
        return;
    }
    setPolarity(toRed);
    node->startGlow();

    // A flash of the new colour along the aim, behind the player.
    auto* flash = new TWRender::FadingLineEffect();
    flash->setDuration(Timing::Time(Setting::findSetting("polarityBeam.polarityChangeEffectDur").getInt()));
    flash->getLine().appendVertex(weapons->getAimOrigin());
    flash->getLine().appendVertex(weapons->getAimPoint());
    flash->setLineWidth(changeFlashWidth);
    // Read after setPolarity, so the flash shows the new colour.
    const OpenGL::Color color = polarityColor(red);
    flash->getRenderState().getColorPack().setMainColor(color);
    flash->getRenderState().setGlowColor(color);
    flash->getRenderState().setDepth(Setting::findSetting("render.playerBackEffectDepth").getDouble());
    TWRender::spawnRenderEffect(flash);

    if (audio) {
        if (changeGunSound) audio->playSoundAtPlayer(changeGunSound);
        // body is not null here, because node was reached through it.
        if (changeNodeSound) audio->playSoundAt(changeNodeSound, body->getPosition(), true);
    }
}

void PolarityBeam::updatePhase5(World::PhaseContext& context) {
    // The beam works on this step's aim ray, which the weapon state casts in
    // this phase too.
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = playerWeapons();
    // If the weapon state has not run yet in this phase, the beam reschedules itself and does
    // nothing now. Once reruns are no longer allowed, it goes ahead with whatever aim is stored.
    if (weapons && !context.wasRun(weapons.get()) && context.mayRepeat()) {
        context.scheduleRerun(getSelf().lock());
        return;
    }
    // The step length in seconds is used only to scroll the beam offset.
    updateBeam(context.getTime().getSeconds());
}

void PolarityBeam::updateBeam(double dt) {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = playerWeapons();
    bool affected = false;
    bool beamOn = false;
    // Half alpha when the beam touches a body it does not move; full alpha only when a force is
    // applied.
    float beamAlpha = 0.5f;
    double offsetRate = 0.0;
    std::shared_ptr<Physics::PhysicsBody> body = weapons ? weapons->getAimTarget().lock() : nullptr;
    if (firing && body && body->isValid()) {
        beamOn = true;
        // Stays red for a fixture with neither bit whose body has no PolarityTarget that accepts
        // polarity.
        bool targetRed = true;
        // The bits are those of the fixture the aim ray hit, not of every fixture on the body.
        const std::uint16_t bits = weapons->getAimHitFilter().categoryBits;
        // A fixture with both bits counts as blue.
        if (bits & Collision::CategoryPolarityBlue) {
            affected = true;
            targetRed = false;
        } else if (bits & Collision::CategoryPolarityRed) {
            affected = true;
            targetRed = true;
        }
        const double mass = body->getMass();
        auto* target = dynamic_cast<PolarityTarget*>(body->getParent());
        // A PolarityTarget makes any body affected; when it accepts polarity for this body, its
        // answer overrides the category bits.
        if (target) {
            affected = true;
            if (target->acceptsPolarity(*body)) targetRed = target->isPolarityRed(*body);
        }
        // A body with zero mass is skipped, so the beam stays at half alpha. With forceMassMult 10
        // and mass 2, force is 20: a matching polarity applies +20 along the aim, an opposite one
        // −20, toward the player.
        if (affected && mass > 0.0) {
            // Equal polarities push along the aim, away from the player;
            // opposite ones pull. Per unit of mass, so every body speeds up
            // alike.
            float force = forceMassMult.getFloat() * static_cast<float>(mass);
            if (targetRed == red) {
                offsetRate = -beamOffsetRate.getDouble();
            } else {
                force = -force;
                offsetRate = beamOffsetRate.getDouble();
            }
            if (target) target->adjustPolarityForce(*body, force);
            beamAlpha = 1.0f;
            // Applied at the aim point rather than the body's centre, so an off-centre hit also
            // turns the body.
            body->applyForce(Math::Vector2(weapons->getAimAngle()) * force, weapons->getAimPoint());
        }
    }
    if (beamRenderable) {
        beamRenderable->setBeamOn(beamOn);
        if (beamOn) {
            beamRenderable->setBeamEnd(weapons->getAimPoint());
            beamRenderable->setBeamAlpha(beamAlpha);
            // Adds dt×rate each step; with rate 2 and dt 0.016 that is +0.032. Push scrolls the
            // offset one way and pull the other; it holds still when the body is not affected.
            beamRenderable->setBeamOffset(beamRenderable->getBeamOffset() + dt * offsetRate);
        }
    }
    // Both sources stop whenever the beam is off, including while firing with no live target.
    if (!beamOn) {
        humSource.stop();
        hitSource.stop();
        return;
    }
    std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    // Both sounds follow the player's position, or (0, 0) when the player has no physics part.
    const Math::Vector2 at = physics ? physics->getPosition() : Math::Vector2();
    humSource.setPosition(at);
    hitSource.setPosition(at);
    // Switching between an affected and an unaffected target changes only the gains and restarts
    // neither sound.
    humSource.setGain(affected ? 0.0f : 1.0f);
    hitSource.setGain(affected ? 1.0f : 0.0f);
    // Started only when not already playing, so calling this every step does not restart the
    // loops.
    if (!humSource.isPlaying()) humSource.play();
    if (!hitSource.isPlaying()) hitSource.play();
}

}  // namespace TWWeapon
}  // namespace Project
