#pragma once

#include "signal/logic/PlayerStatusQuery.h"

namespace Project {
namespace TWPlayer {

// Answers the level logic's questions about the player from the player's
// current parts, fetched through the player manager at each question, so
// that it always speaks of the player of the level that runs now. There is
// a player only while the manager's physics object has its bodies, that is
// once the player has been spawned into a world.
class PlayerStatusReport : public TWSignal::PlayerStatusQuery {
public:
    ~PlayerStatusReport() override;

    bool hasPlayer() const override;
    int getActionState() const override;
    bool isOnGround() const override;
    bool isFacingRight() const override;
    bool isHoldingObject() const override;
};

}  // namespace TWPlayer
}  // namespace Project
