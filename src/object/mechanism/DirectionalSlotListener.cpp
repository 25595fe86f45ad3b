/*
 * Keeps a motor direction that changes only when updateDirection reads the two slots or
 * setDirection sets it; both on or both off give Hold.
 */
#include "object/mechanism/DirectionalSlotListener.h"

namespace Project {
namespace TWObject {

DirectionalSlotListener::DirectionalSlotListener() : direction(Hold) {
    addSlot("moveForward");
    // These names must match the ones updateDirection reads.
    addSlot("moveBackward");
}

DirectionalSlotListener::~DirectionalSlotListener() {}

void DirectionalSlotListener::updateDirection() {
    const bool forward = isSlotOn("moveForward");
    const bool backward = isSlotOn("moveBackward");
    direction = forward == backward ? Hold : (forward ? Forward : Backward);
}

}  // namespace TWObject
}  // namespace Project
