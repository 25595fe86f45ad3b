/*
 * Connects zapper hits to a struck switch: a zap flips the state only when acceptsUse allows it.
 */
#include "signal/switch/ZapperSwitch.h"

namespace Project {
namespace TWObject {

ZapperSwitch::ZapperSwitch() : StruckSwitch("object/switch/zapper") {}

ZapperSwitch::~ZapperSwitch() {}

bool ZapperSwitch::acceptsZap(std::weak_ptr<Physics::PhysicsBody>) { return acceptsUse(); }

void ZapperSwitch::zap(std::weak_ptr<Physics::PhysicsBody> body) {
    // Reusing acceptsZap keeps one gate for both calls.
    if (acceptsZap(body)) setOn(!isOn());
}

}  // namespace TWObject
}  // namespace Project
