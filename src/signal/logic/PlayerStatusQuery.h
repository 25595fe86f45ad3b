#pragma once

#include "foundation/misc/Singleton.h"

namespace Project {
namespace TWSignal {

// What the player status senders read of the player, at the moment they are
// asked. The player's side implements it over its current parts and
// registers the implementation as the singleton; without one there is no
// player, and every status sender is off.
class PlayerStatusQuery : public Misc::Singleton<PlayerStatusQuery> {
public:
    ~PlayerStatusQuery() override;

    // False while no player is spawned; the other answers count only when
    // this is true.
    virtual bool hasPlayer() const = 0;
    // The player's action state: 0 normal, 4 aiming a weapon, 5 aiming the
    // zapper, other numbers for the other actions.
    virtual int getActionState() const = 0;
    virtual bool isOnGround() const = 0;
    virtual bool isFacingRight() const = 0;
    virtual bool isHoldingObject() const = 0;
};

}  // namespace TWSignal
}  // namespace Project
