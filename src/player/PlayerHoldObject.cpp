#include "player/PlayerHoldObject.h"

namespace Project {
namespace TWPlayer {

PlayerHoldObject::PlayerHoldObject() : heldObject(nullptr) {}

PlayerHoldObject::~PlayerHoldObject() {}

bool PlayerHoldObject::release(bool) {
    if (!heldObject) return false;
    heldObject = nullptr;
    return true;
}

}  // namespace TWPlayer
}  // namespace Project
