/*
 * Default setup and teardown for loops: initialize succeeds, shutdown does nothing.
 */
#include "foundation/engine/AbstractLoop.h"

namespace Project {
namespace Engine {

AbstractLoop::~AbstractLoop() = default;

bool AbstractLoop::initialize() {
    return true;
}

void AbstractLoop::shutdown() {}

}  // namespace Engine
}  // namespace Project
