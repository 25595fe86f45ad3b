#pragma once

#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWObject {
class HoldableObject;
}  // namespace TWObject

namespace TWPlayer {

// Lets the player carry a prop in front of the body and let go of it by a
// drop or a throw. Reached through GlobalPlayerManager::getPlayerHoldObject.
//
// This build has no grabbing yet: the player never holds anything, and the
// questions below answer accordingly.
class PlayerHoldObject : public World::WorldObject {
public:
    PlayerHoldObject();
    ~PlayerHoldObject() override;

    // The prop being carried; null when none.
    TWObject::HoldableObject* getHeldObject() const { return heldObject; }
    bool isHolding() const { return heldObject != nullptr; }
    // Lets go of the carried prop, thrown or dropped; false when nothing is
    // carried.
    bool release(bool thrown);

private:
    TWObject::HoldableObject* heldObject;
};

}  // namespace TWPlayer
}  // namespace Project
