/*
 * Turns one chosen player condition into a signal. Parsing maps the "StatusType" name to a type
 * number. Each query then reads the player through the PlayerStatusQuery singleton, so the answer
 * always reflects the player's state at the moment of asking.
 */
#include "signal/logic/PlayerStatusSender.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "signal/logic/PlayerStatusQuery.h"

namespace Project {
namespace TWSignal {

namespace {

// The names of the status types in the files, by type number.
const char* const statusNames[] = {"IsNormal",       "IsGrounded",    "IsAimingZapper",
                                   "IsAimingWeapon", "IsFacingRight", "IsHoldingObject"};

}  // namespace

PlayerStatusSender::PlayerStatusSender() : statusType(noStatus) {}

PlayerStatusSender::~PlayerStatusSender() {}

// Off without a registered query object or without a spawned player, before any status is read.
bool PlayerStatusSender::isSignalOn() const {
    const PlayerStatusQuery* player = PlayerStatusQuery::getInstance();
    if (!player || !player->hasPlayer()) return false;
    switch (statusType) {
        case isNormal:
            return player->getActionState() == 0;
        case isGrounded:
            return player->isOnGround();
        case isAimingZapper:
            // Numbers 5 and 4 follow the action state numbering in PlayerStatusQuery: 5 is aiming
            // the zapper, 4 is aiming a weapon.
            return player->getActionState() == 5;
        case isAimingWeapon:
            return player->getActionState() == 4;
        case isFacingRight:
            return player->isFacingRight();
        case isHoldingObject:
            return player->isHoldingObject();
        // noStatus, and any number outside the enum, stays off.
        default:
            return false;
    }
}

void PlayerStatusSender::parse(TWMap::ParseContext& context) {
    std::string name;
    if (TWMap::readMapObjectString(*context.mapObject, "StatusType", name)) {
        // Reset before the search, so a name matching no entry leaves no status rather than an
        // earlier one. An absent property keeps the current type, noStatus from the constructor.
        statusType = noStatus;
        // Relies on statusNames listing the names in enum order. For example, "IsAimingWeapon" is
        // found at index 3, giving isAimingWeapon.
        for (int type = isNormal; type < noStatus; ++type) {
            if (name == statusNames[type]) {
                statusType = static_cast<StatusType>(type);
                break;
            }
        }
    }
    // Called after the type is set, so the base parse runs with this sender fully configured.
    SignalStatusSender::parse(context);
}

std::shared_ptr<SignalStatusSender> createStatusSender(const Map::MapObject& mapObject) {
    // Only the exact type name yields a sender; the empty result is returned for every other type.
    if (mapObject.getObjectType()->getName() != "PlayerStatusSender") return std::shared_ptr<SignalStatusSender>();
    return std::make_shared<PlayerStatusSender>();
}

}  // namespace TWSignal
}  // namespace Project
