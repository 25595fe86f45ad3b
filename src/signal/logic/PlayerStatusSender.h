#pragma once

#include <memory>

#include "signal/logic/SignalStatusSender.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWSignal {

// Reports one condition of the player, chosen by "StatusType": on while it
// holds, read from the player at the moment of each query (PlayerStatusQuery),
// so a change shows to every query after it, in whatever phase it happens.
// Off while there is no player.
class PlayerStatusSender : public SignalStatusSender {
public:
    enum StatusType {
        isNormal = 0,         // "IsNormal": action state 0
        isGrounded = 1,       // "IsGrounded": standing on ground
        isAimingZapper = 2,   // "IsAimingZapper": action state 5
        isAimingWeapon = 3,   // "IsAimingWeapon": action state 4
        isFacingRight = 4,    // "IsFacingRight"
        isHoldingObject = 5,  // "IsHoldingObject"
        noStatus = 6          // never on
    };

    PlayerStatusSender();
    ~PlayerStatusSender() override;

    bool isSignalOn() const override;
    // "StatusType", when present: the type whose name equals it exactly
    // (letter case included), or none. Then registers as a sender.
    void parse(TWMap::ParseContext& context) override;

    StatusType getStatusType() const { return statusType; }

private:
    StatusType statusType;
};

// A PlayerStatusSender for the type name "PlayerStatusSender"; empty for any
// other.
std::shared_ptr<SignalStatusSender> createStatusSender(const Map::MapObject& mapObject);

}  // namespace TWSignal
}  // namespace Project
