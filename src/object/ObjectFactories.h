#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}

namespace TWObject {

// Registers the level-object factories of this layer with the level loader,
// one per category. The entry point calls it once at start-up.
void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWObject
}  // namespace Project
