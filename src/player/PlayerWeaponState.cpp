/*
 * Holds the player's two weapon slots (0 active, 1 on the back), the stand waiting for exchange,
 * the zap timer and the current frame's aim result. Slot changes go through setWeapon, which
 * announces them and activates a weapon entering slot 0. PlayerState's timer drives switches and
 * exchanges through completeWeaponSwitch and completeStandExchange, while action state events
 * start and end the weapon's aim. updatePhase5 recomputes aimPoint, aimTarget and aimBlocked each
 * frame, and the fire inputs, the zapper and the reticule read them.
 */
#include "player/PlayerWeaponState.h"

#include <cmath>

#include <box2d/b2_body.h>

#include "effect/RenderEffect.h"
#include "effect/ZapEffect.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyFirstHitCallback.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/PhysicsQueries.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "graphics/texture/Sprite.h"
#include "object/prop/HoldableObject.h"
#include "object/target/ZapperTarget.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponSetEvent.h"
#include "player/PlayerZapEvent.h"
#include "player/WorldClock.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponFactory.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWPlayer {

namespace {

std::shared_ptr<PlayerState> playerState() { return currentPlayerPart(&GlobalPlayerManager::getPlayerState); }

std::shared_ptr<PlayerAnimState> playerAnim() { return currentPlayerPart(&GlobalPlayerManager::getPlayerAnimState); }

// Normal when there is no player state, so weapon inputs and zaps are then ignored.
std::int32_t actionState() {
    std::shared_ptr<PlayerState> state = playerState();
    return state ? state->getActionState() : PlayerState::Normal;
}

// The origin when there is no physics object; aim and weapon positions are then measured from
// there.
Math::Vector2 playerPosition() {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    return physics ? physics->getPosition() : Math::Vector2();
}

// Empty for an empty body, or when the body's parent is not a ZapperTarget.
TWWeapon::ZapperTarget* zapperTargetOf(const std::shared_ptr<Physics::PhysicsBody>& body) {
    return body ? dynamic_cast<TWWeapon::ZapperTarget*>(body->getParent()) : nullptr;
}

void dispatch(const std::shared_ptr<const Event::BaseEvent>& event) {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchEvent(event);
}

}  // namespace

PlayerWeaponState::PlayerWeaponState()
    : aimHitFilter(),
      aimBlocked(false),
      defaultReticule(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "reticule/default")),
      zapperReticule(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "reticule/zapper")) {
    // aimHitFilter keeps these values until the first aim ray hit overwrites them in updatePhase5.
    aimHitFilter.categoryBits = 1;
    aimHitFilter.maskBits = 0xFFFF;
    aimHitFilter.groupIndex = 0;
    // The observer turns entering and leaving AimingWeapon into onAimStart and onAimEnd on the
    // active weapon.
    addObserver(std::make_shared<Event::MethodObserver<PlayerWeaponState, PlayerActionStateEvent>>(
        this, &PlayerWeaponState::onActionStateChanged));
}

PlayerWeaponState::~PlayerWeaponState() {}

// --- Slots and exchanges ---

std::shared_ptr<TWWeapon::Weapon> PlayerWeaponState::getWeapon(std::int32_t slot) const {
    // Any slot other than 0 or 1 gives an empty pointer rather than reading past the two slots.
    if (slot != 0 && slot != 1) return std::shared_ptr<TWWeapon::Weapon>();
    return weapons[slot];
}

TWWeapon::WeaponInfo PlayerWeaponState::getActiveWeaponInfo() const {
    // A default WeaponInfo stands for no weapon; acceptStand compares stands against this value.
    return weapons[0] ? weapons[0]->getWeaponInfo() : TWWeapon::WeaponInfo();
}

void PlayerWeaponState::setWeapon(std::int32_t slot, const std::shared_ptr<TWWeapon::Weapon>& weapon) {
    if (slot != 0 && slot != 1) return;
    weapons[slot] = weapon;
    // The event goes out before onActivate, and also when a slot is cleared with an empty weapon.
    dispatch(std::make_shared<const PlayerWeaponSetEvent>(weapon, slot));
    if (slot == 0 && weapon) weapon->onActivate();
}

void PlayerWeaponState::removeWeapon(std::int32_t slot) {
    // For an active weapon, the order is onDeactivate, onDiscard, then the slot is cleared and
    // announced. Only losing the active weapon plays the confiscate transition. An empty slot
    // still produces an event with no weapon.
    std::shared_ptr<TWWeapon::Weapon> weapon = getWeapon(slot);
    if (weapon) {
        if (slot == 0) weapon->onDeactivate();
        weapon->onDiscard();
    }
    setWeapon(slot, std::shared_ptr<TWWeapon::Weapon>());
    if (!weapon || slot != 0) return;
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    if (anim) anim->startWeaponConfiscateTransition();
}

void PlayerWeaponState::completeWeaponSwitch() {
    // Swaps the slots: with A active and B on the back, B becomes active and is activated, and A
    // goes to the back. A is deactivated only after both events, so the new weapon is activated
    // before the old one is deactivated.
    std::shared_ptr<TWWeapon::Weapon> old = weapons[0];
    setWeapon(0, weapons[1]);
    setWeapon(1, old);
    if (old) old->onDeactivate();
}

bool PlayerWeaponState::acceptStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand) {
    // A stand offering the same weapon info as the active weapon is refused. An empty pointer is
    // always accepted and clears the pending stand; tryUseWeaponStand relies on this to back out.
    if (stand && stand->getWeaponInfo() == getActiveWeaponInfo()) return false;
    pendingStand = stand;
    return true;
}

bool PlayerWeaponState::completeStandExchange() {
    // The pending stand is cleared first, so any failure below leaves nothing pending; a stand
    // that no longer exists gives false.
    std::shared_ptr<TWWeapon::WeaponStand> stand = pendingStand.lock();
    pendingStand.reset();
    if (!stand) return false;
    std::shared_ptr<TWWeapon::Weapon> old;
    if (!exchangeActiveWeapon(stand->getWeaponInfo(), &old)) return false;
    // The stand now shows what the player gave up.
    stand->setWeapon(old ? old->getWeaponInfo() : TWWeapon::WeaponInfo());
    return true;
}

bool PlayerWeaponState::exchangeActiveWeapon(const TWWeapon::WeaponInfo& info,
                                             std::shared_ptr<TWWeapon::Weapon>* oldWeapon) {
    // When the active weapon refuses to be switched away, both slots stay as they are.
    if (!activeWeaponMaySwitchAway()) return false;
    std::shared_ptr<TWWeapon::Weapon> weapon = TWWeapon::createWeapon(info.type);
    std::shared_ptr<TWWeapon::Weapon> old = weapons[0];
    // The old weapon is deactivated and discarded before the new one enters, yet it is still
    // handed back so its info can go onto the stand.
    if (old) {
        old->onDeactivate();
        old->onDiscard();
    }
    if (oldWeapon) *oldWeapon = old;
    // When createWeapon gives an empty pointer, slot 0 is cleared and true is still returned.
    // Otherwise the weapon is added to the game world and configured from info before setWeapon
    // activates it.
    if (weapon) {
        World::GameWorld* world = World::GameWorld::getInstance();
        if (world) world->addObject(weapon, false);
        weapon->setOption(info);
    }
    setWeapon(0, weapon);
    return true;
}

// An empty active slot never blocks stopping an aim or switching away, but it can never start an
// aim.
bool PlayerWeaponState::activeWeaponMayStopAiming() const { return !weapons[0] || weapons[0]->mayStopAiming(); }

bool PlayerWeaponState::activeWeaponMaySwitchAway() const { return !weapons[0] || weapons[0]->maySwitchAway(); }

bool PlayerWeaponState::activeWeaponMayStartAim() const { return weapons[0] && weapons[0]->mayStartAim(); }

void PlayerWeaponState::onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event) {
    // Each call holds the weapon it calls, which may leave the slot meanwhile.
    if (event->getOldState() == PlayerState::AimingWeapon) {
        std::shared_ptr<TWWeapon::Weapon> weapon = weapons[0];
        if (weapon) weapon->onAimEnd();
    }
    if (event->getNewState() == PlayerState::AimingWeapon) {
        std::shared_ptr<TWWeapon::Weapon> weapon = weapons[0];
        if (weapon) weapon->onAimStart();
    }
}

// --- Inputs ---

bool PlayerWeaponState::isAimingWeapon() const { return actionState() == PlayerState::AimingWeapon; }

// Empty unless the action state is AimingWeapon, so weapon inputs reach the weapon only while it
// is aimed.
std::shared_ptr<TWWeapon::Weapon> PlayerWeaponState::aimedWeapon() const {
    return isAimingWeapon() ? weapons[0] : std::shared_ptr<TWWeapon::Weapon>();
}

// Without a weapon aim, a press zaps only in AimingZapper and only once the aim pose is ready; in
// any other state it does nothing.
void PlayerWeaponState::firePressed() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon()) {
        weapon->onFirePressed();
    } else if (actionState() == PlayerState::AimingZapper && isZapperAimValid()) {
        zap();
    }
}

// Releases reach only an aimed weapon; the zapper has no release action.
void PlayerWeaponState::fireReleased() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon()) weapon->onFireReleased();
}

// The secondary button zaps in the same way as the primary one while the zapper is aimed.
void PlayerWeaponState::secondaryFirePressed() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon()) {
        weapon->onSecondaryPressed();
    } else if (actionState() == PlayerState::AimingZapper && isZapperAimValid()) {
        zap();
    }
}

void PlayerWeaponState::secondaryFireReleased() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon()) weapon->onSecondaryReleased();
}

// --- Aim ---

Math::Vector2 PlayerWeaponState::getWeaponPosition() const {
    // The weapon point of the current pose, offset from the body position; without an animation
    // state, the body position alone.
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    const Math::Vector2 body = playerPosition();
    return anim ? body + anim->getWeaponPointPosition(PlayerAnimState::CurrentPose) : body;
}

Math::Vector2 PlayerWeaponState::getAimOrigin() const {
    // The aim starts at the weapon point during a weapon aim, and at the zapper point in every
    // other state.
    if (isAimingWeapon()) return getWeaponPosition();
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    const Math::Vector2 body = playerPosition();
    return anim ? body + anim->getZapperPosition(PlayerAnimState::CurrentPose) : body;
}

Math::Angle PlayerWeaponState::getAimAngle() const {
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    // A default angle without an animation state, used by both aim kinds.
    if (!anim) return Math::Angle();
    return isAimingWeapon() ? anim->getWeaponAngle(PlayerAnimState::CurrentPose)
                            : anim->getZapperAngle(PlayerAnimState::CurrentPose);
}

double PlayerWeaponState::getAimRange() const { return isAimingWeapon() ? getWeaponAimRange() : getZapperRange(); }

double PlayerWeaponState::getWeaponAimRange() const { return weapons[0] ? weapons[0]->getAimRange() : 0.0; }

double PlayerWeaponState::getZapperRange() const {
    return Setting::findSetting("player.zapper.maxDist").getDouble();
}

Physics::FixtureFilter PlayerWeaponState::getAimFilter() const {
    std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon();
    // An aimed weapon supplies its own filter; otherwise the shared aim ray filter is used, which
    // the zapper also uses for held props.
    return weapon ? weapon->getAimFilter() : getAimRayFilter();
}

bool PlayerWeaponState::isAimRayEnabled() const {
    // The zapper always casts its ray; a weapon aim casts it only when the weapon asks for one.
    if (!isAimingWeapon()) return true;
    return weapons[0] && weapons[0]->usesAimRay();
}

Physics::FixtureFilter PlayerWeaponState::getAimRayFilter() {
    // Categories match by any of the listed bits and the mask by all of its bits, as the two modes
    // set; sensor fixtures are ignored.
    Physics::FixtureFilter filter;
    filter.setCategoryMode(Physics::MatchAnyBit);
    filter.setCategoryBits(Collision::CategoryWall | Collision::CategoryProp | Collision::CategoryMechanism |
                           Collision::CategoryGround);
    filter.setMaskMode(Physics::MatchAllBits);
    filter.setMaskBits(Collision::CategoryProjectile);
    filter.setIgnoreSensors(true);
    return filter;
}

bool PlayerWeaponState::isAimPoseReady() const {
    // Not ready while this frame found the aim blocked, or while the upper animation channel is
    // still in a transition; a missing animation state counts as ready.
    if (aimBlocked) return false;
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    return !anim || !anim->isInTransition(PlayerAnimState::UpperChannel);
}

bool PlayerWeaponState::isWeaponAimValid() const {
    // A weapon aim also needs the weapon's own validity, while a zapper aim needs only the pose.
    return weapons[0] && weapons[0]->isAimValid() && isAimPoseReady();
}

bool PlayerWeaponState::isZapperAimValid() const { return isAimPoseReady(); }

bool PlayerWeaponState::isAimValid() const {
    switch (actionState()) {
        case PlayerState::AimingWeapon:
            return isWeaponAimValid();
        case PlayerState::AimingZapper:
            return isZapperAimValid();
        default:
            return false;
    }
}

OpenGL::Color PlayerWeaponState::getAimColor() const {
    std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon();
    // Opaque red whenever no weapon is aimed, as during a zapper aim.
    return weapon ? weapon->getAimColor() : OpenGL::Color(OpenGL::Color::red, 1.0f);
}

void PlayerWeaponState::updatePhase5(World::PhaseContext&) {
    // The results are reset first. So when there is no aim, world or player state, the frame ends
    // with a zero point, no target and no block.
    aimPoint = Math::Vector2();
    aimTarget.reset();
    aimBlocked = false;
    std::shared_ptr<PlayerState> state = playerState();
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!state || !state->isAiming() || !world) return;

    const Math::Vector2 origin = getAimOrigin();
    const Math::Angle angle = getAimAngle();
    const Physics::FixtureFilter filter = getAimFilter();
    const Math::Vector2 body = playerPosition();
    Physics::PhysicsWorld& physics = world->getPhysicsWorld();
    const Physics::BodySet none;
    // The aim counts as blocked when the body position itself overlaps something the filter
    // matches, or the segment from body to aim origin crosses it. A muzzle reaching past a wall
    // therefore gives a blocked aim.
    aimBlocked = !Physics::isPointClear(physics, body, filter, none);
    if (!aimBlocked) aimBlocked = !Physics::isSegmentClear(physics, body, origin, filter, none);
    // With a blocked aim, or a weapon that casts no ray, aimPoint stays zero and aimTarget empty.
    if (aimBlocked || !isAimRayEnabled()) return;

    const double range = getAimRange();
    // The end lies range units along the angle; for example, origin (1,2), angle 0 and range 10
    // give (11,2). Without a hit, aimPoint stays at this end.
    const Math::Vector2 end = origin + Math::Vector2(std::cos(angle.radians()), std::sin(angle.radians())) * range;
    aimPoint = end;
    // A zero range gives an end equal to the origin, and the cast is skipped.
    if (end == origin) return;
    Physics::BodyFirstHitCallback callback;
    callback.setFilter(filter);
    physics.rayCast(origin, end, &callback);
    const Physics::RayCastHit& hit = callback.getHit();
    if (!hit.hasHit()) return;
    aimPoint = hit.getPoint();
    aimTarget = hit.getBody();
    // aimHitFilter keeps the last hit fixture's filter data; it is not reset with the other
    // results.
    if (hit.getFixture()) aimHitFilter = hit.getFixture()->GetFilterData();
}

// --- Zapper ---

TWWeapon::ZapperTarget* PlayerWeaponState::getZapperTargetUnderAim() const { return zapperTargetOf(aimTarget.lock()); }

// Zaps the aimed target in AimingZapper, or the held prop while Holding once the previous zap has
// run out; other states do nothing. The zap timer started below is what PlayerState waits on to
// leave Zapping, and what blocks a new zap on a held prop.
void PlayerWeaponState::zap() {
    const std::int32_t state = actionState();
    if (state == PlayerState::AimingZapper) {
        zapAimTarget();
    } else if (state == PlayerState::Holding && !isZapRunning()) {
        zapHeldProp();
    } else {
        return;
    }
    startZapTimer(Timing::Time(Setting::findSetting("player.zapper.zapDuration").getInt()));
}

void PlayerWeaponState::zapAimTarget() {
    std::shared_ptr<Physics::PhysicsBody> body = aimTarget.lock();
    TWWeapon::ZapperTarget* target = zapperTargetOf(body);
    if (target && target->acceptsZap(body)) target->zap(body);
    // The reaction may have ended the body.
    body = aimTarget.lock();
    // An event without a body is sent when nothing was aimed at or the body has gone; the effect
    // is drawn only for a body that still exists.
    auto event = std::make_shared<PlayerZapEvent>();
    if (body) {
        const Math::Vector2 from = getAimOrigin();
        event = std::make_shared<PlayerZapEvent>(body, from, aimPoint);
        spawnZapEffect(from, aimPoint);
    }
    std::shared_ptr<PlayerState> playerStateNow = playerState();
    // The state becomes Zapping before the event goes out, so listeners already see it.
    if (playerStateNow) playerStateNow->setActionState(PlayerState::Zapping);
    dispatch(event);
}

void PlayerWeaponState::zapHeldProp() {
    std::shared_ptr<PlayerHoldObject> hold = currentPlayerPart(&GlobalPlayerManager::getPlayerHoldObject);
    std::shared_ptr<PlayerAnimState> anim = playerAnim();
    World::GameWorld* world = World::GameWorld::getInstance();
    std::shared_ptr<Physics::PhysicsBody> held = hold ? hold->getHeldBody().lock() : nullptr;
    TWObject::HoldableObject* holdable = hold ? hold->getHeldObject() : nullptr;
    // Without a valid held body, holdable object or world, an event without a body is still sent,
    // and zap() still starts the timer.
    if (!held || !held->isValid() || !holdable || !world) {
        dispatch(std::make_shared<PlayerZapEvent>());
        return;
    }
    // The muzzle is the current pose's zapper point, offset from the body position.
    const Math::Vector2 muzzle =
        playerPosition() + (anim ? anim->getZapperPosition(PlayerAnimState::CurrentPose) : Math::Vector2());

    std::shared_ptr<Physics::PhysicsBody> body;
    Math::Vector2 hitPoint;
    // First choice: when the muzzle lies inside any fixture of the held body, the prop is hit at
    // the muzzle. Box2D tests points in physics units, hence the conversion.
    const b2Vec2 physicsMuzzle = Physics::toPhysicsVector(muzzle);
    for (const b2Fixture* fixture = held->getB2Body()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(physicsMuzzle)) {
            body = held;
            hitPoint = muzzle;
            break;
        }
    }
    // Otherwise a ray from the muzzle toward the prop's position, using the aim ray filter, finds
    // the first body hit, which may be the prop or something in front of it. Equal points skip the
    // cast.
    if (!body) {
        Physics::BodyFirstHitCallback callback;
        callback.setFilter(getAimRayFilter());
        const Math::Vector2 propPosition = holdable->getPosition();
        if (propPosition != muzzle) world->getPhysicsWorld().rayCast(muzzle, propPosition, &callback);
        if (callback.getHit().hasHit()) {
            body = callback.getHit().getBody().lock();
            hitPoint = callback.getHit().getPoint();
        }
    }

    auto event = std::make_shared<PlayerZapEvent>();
    if (body) {
        // Whichever body was hit receives the zap, not only the held prop.
        TWWeapon::ZapperTarget* target = zapperTargetOf(body);
        if (target && target->acceptsZap(body)) target->zap(body);
        event = std::make_shared<PlayerZapEvent>(body, muzzle, hitPoint);
        spawnZapEffect(muzzle, hitPoint);
    }
    dispatch(event);
}

// For example, a zap started at world time 5000 with duration 300 runs while the time is below
// 5300.
bool PlayerWeaponState::isZapRunning() const { return worldTimeNow() < zapEnd; }

void PlayerWeaponState::startZapTimer(const Timing::Time& duration) { zapEnd = worldTimeNow() + duration; }

void PlayerWeaponState::spawnZapEffect(const Math::Vector2& from, const Math::Vector2& to) {
    // A zero-length zap draws no effect.
    if (from == to) return;
    auto* effect = new TWRender::ZapEffect(from, to);
    effect->setDuration(Timing::Time(Setting::findSetting("effect.zap.defaultDur").getInt()));
    TWRender::spawnRenderEffect(effect);
}

// --- HUD ---

bool PlayerWeaponState::getReticule(TWWeapon::ReticuleRequest& request) const {
    // The zapper reticule is used while aiming or zapping with it, and false is returned.
    // Otherwise an active weapon fills the request, even when not aimed, and its answer is
    // returned. Without a weapon, the default reticule is used and false is returned.
    const std::int32_t state = actionState();
    if (state == PlayerState::AimingZapper || state == PlayerState::Zapping) {
        request.sprite = zapperReticule;
        return false;
    }
    if (std::shared_ptr<TWWeapon::Weapon> weapon = weapons[0]) return weapon->getReticulePart(request);
    request.sprite = defaultReticule;
    return false;
}

}  // namespace TWPlayer
}  // namespace Project
