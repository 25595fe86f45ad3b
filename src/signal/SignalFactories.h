#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWSignal {

// Lets the level loader make the objects of the signal categories: logic
// components, status senders, signal displays, triggers and switches, and
// the switch props among the holdables. The entry point calls it once.
void registerSignalFactories(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWSignal
}  // namespace Project
