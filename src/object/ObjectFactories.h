#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWObject {

// Lets the level loader make the level objects of the object categories.
// The entry point calls it once.
void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWObject
}  // namespace Project
