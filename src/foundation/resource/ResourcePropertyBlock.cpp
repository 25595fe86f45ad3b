/*
 * Holds the one installed block factory in a function-local static and makes every block through
 * it.
 */
#include "foundation/resource/ResourcePropertyBlock.h"

namespace Project {
namespace Resource {

namespace {

ResourcePropertyBlock::Factory& installedFactory() {
    // A function-local static starts null before any installer runs, whatever the order of static
    // initialization.
    static ResourcePropertyBlock::Factory factory = nullptr;
    return factory;
}

}  // namespace

void ResourcePropertyBlock::setFactory(Factory factory) { installedFactory() = factory; }

std::unique_ptr<ResourcePropertyBlock> ResourcePropertyBlock::create() {
    Factory factory = installedFactory();
    return factory ? factory() : std::unique_ptr<ResourcePropertyBlock>();
}

ResourcePropertyBlock::~ResourcePropertyBlock() {}

}  // namespace Resource
}  // namespace Project
