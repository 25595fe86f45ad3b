/*
 * Turns a player touch into a weapon confiscation in two steps. First, the Box2D contact callback
 * only records that the current player's body touched the gate while it was on. Then the next
 * phase-2 update consumes that record and calls confiscate. Destination stands are held weakly and
 * walked with one shared cursor, so each weapon taken goes to a different free stand.
 */
#include "weapon/WeaponConfiscationGate.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "effect/WeaponConfiscateEffect.h"
#include "foundation/container/Vector.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/PhysicsBody.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerAudio.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWObject {

namespace {

// A burst where a weapon vanished or appeared, drawn with the player's
// other effects.
void burstAt(const Math::Vector2& position) {
    auto* burst = new TWRender::WeaponConfiscateEffect(position);
    burst->getRenderState().setDepth(Setting::findSetting("render.playerEffectDepth").getDouble());
    TWRender::spawnRenderEffect(burst);
}

}  // namespace

// As a sensor, the fixture lets the player pass through while Box2D still reports the contacts
// that BeginContact reads.
WeaponConfiscationGate::WeaponConfiscationGate() : playerTouched(false) { getFixtureDef().setSensor(true); }

WeaponConfiscationGate::~WeaponConfiscationGate() {}

void WeaponConfiscationGate::addedToWorld(World::GameWorld& world) {
    EnergyGate::addedToWorld(world);
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // Without a body the gate hears no contacts, so it never confiscates.
    if (body) listen(world.getPhysicsWorld().getContactListener(), body, Physics::ContactBegin);
}

void WeaponConfiscationGate::updatePhase2(World::PhaseContext& context) {
    EnergyGate::updatePhase2(context);
    if (!playerTouched) return;
    // The flag is cleared before confiscating, so a touch that began several contacts in one step
    // leads to one confiscation.
    playerTouched = false;
    confiscate(currentPlayer());
}

void WeaponConfiscationGate::resolveLinks(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> links;
    if (!context.worldObjectsById || !TWMap::readMapObjectLinks(*context.mapObject, "DestinationStands", links)) {
        return;
    }
    for (std::uint32_t i = 0; i < links.size(); ++i) {
        const Property::MapObjectLink& link = links.get(i);
        if (link.isNull()) continue;
        // Links to objects that are not weapon stands cast to empty and are dropped; the link
        // order sets the order in which stands are filled.
        std::shared_ptr<TWWeapon::WeaponStand> stand = std::dynamic_pointer_cast<TWWeapon::WeaponStand>(
            context.worldObjectsById->get(static_cast<std::uint32_t>(link.objectId)));
        if (stand) addDestinationStand(stand);
    }
}

void WeaponConfiscationGate::addDestinationStand(const std::weak_ptr<TWWeapon::WeaponStand>& stand) {
    destinationStands.push_back(stand);
}

void WeaponConfiscationGate::BeginContact(b2Contact* contact) {
    if (!isOn()) return;
    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    std::shared_ptr<Physics::PhysicsBody> playerBody = player ? player->getBody() : nullptr;
    const b2Body* own = playerBody ? playerBody->getB2Body() : nullptr;
    if (!own) return;
    if (contact->GetFixtureA()->GetBody() == own || contact->GetFixtureB()->GetBody() == own) playerTouched = true;
}

std::shared_ptr<TWWeapon::WeaponStand> WeaponConfiscationGate::nextFreeStand(std::size_t& index) const {
    while (index < destinationStands.size()) {
        // The cursor also advances past stands that are gone or full, so the next call resumes
        // after them.
        std::shared_ptr<TWWeapon::WeaponStand> stand = destinationStands[index++].lock();
        if (stand && !stand->hasWeapon()) return stand;
    }
    return nullptr;
}

WeaponConfiscationGate::PlayerParts WeaponConfiscationGate::currentPlayer() {
    PlayerParts parts;
    const TWPlayer::GlobalPlayerManager* manager = TWPlayer::GlobalPlayerManager::getInstance();
    if (!manager) return parts;
    parts.weapons = manager->getPlayerWeaponState();
    parts.anim = manager->getPlayerAnimState();
    parts.physics = manager->getPlayerPhysicsObject();
    parts.audio = manager->getPlayerAudio();
    parts.state = manager->getPlayerState();
    return parts;
}

std::int32_t WeaponConfiscationGate::confiscate(const PlayerParts& player) {
    std::int32_t taken = 0;
    std::size_t standIndex = 0;
    // Example: the gate links to a full stand, an expired stand and an empty stand, and both slots
    // hold weapons. Slot 0's weapon goes to the third stand; slot 1 then finds no stand and the
    // loop stops, leaving that weapon with the player.
    for (std::int32_t slot = 0; player.weapons && slot < 2; ++slot) {
        std::shared_ptr<TWWeapon::Weapon> weapon = player.weapons->getWeapon(slot);
        if (!weapon) continue;
        // A weapon no stand can take is left where it is.
        std::shared_ptr<TWWeapon::WeaponStand> stand = nextFreeStand(standIndex);
        if (!stand) break;
        // The info is copied by value before removeWeapon, so the record survives the weapon
        // leaving the player.
        const TWWeapon::WeaponInfo info = weapon->getWeaponInfo();
        Math::Vector2 from = player.physics ? player.physics->getPosition() : Math::Vector2();
        if (player.anim) from = player.anim->getWeaponSlotPosition(slot, TWPlayer::PlayerAnimState::CurrentPose);
        player.weapons->removeWeapon(slot);
        burstAt(from);
        stand->setWeapon(info);
        burstAt(stand->getWeaponPosition());
        ++taken;
    }
    if (taken > 0 && player.audio) player.audio->playSound(TWPlayer::PlayerAudio::ConfiscateSound);
    // Aiming ends even when nothing was taken or no weapon state exists.
    if (player.state) player.state->endWeaponAim();
    return taken;
}

}  // namespace TWObject
}  // namespace Project
