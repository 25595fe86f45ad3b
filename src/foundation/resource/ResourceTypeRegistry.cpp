/*
 * Keeps, per type id, the factory that makes a parse object and the one that makes the type's map,
 * in a table built on first use. Registration and lookup both check the id range first.
 * createResourceMap falls back to a plain ResourceMap when no map factory is set or the factory
 * returns null.
 */
#include "foundation/resource/ResourceTypeRegistry.h"

#include "foundation/audio/SoundProfile.h"
#include "foundation/audio/SoundResourceMap.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Resource {

namespace {

// One instantiation per parse class, so each fits the plain function pointer type
// ResourceParserFactory.
template <typename T>
std::shared_ptr<SerializableResource> makeParsed(const std::string& name) {
    return std::make_shared<T>(name);
}

std::unique_ptr<ResourceMap> makeSoundMap(int typeId) { return std::make_unique<Audio::SoundResourceMap>(); }

// The table starts with the types of this layer; the others stay empty
// until their layers register.
struct Registry {
    ResourceParserFactory parsers[resourceTypeCount] = {};
    ResourceMapFactory maps[resourceTypeCount] = {};

    Registry() {
        parsers[pathArrayType] = &makeParsed<ResourcePathArray>;
        parsers[pathMapType] = &makeParsed<ResourcePathMap>;
        parsers[soundType] = &makeParsed<Audio::SoundProfile>;
        maps[soundType] = &makeSoundMap;
    }
};

Registry& registry() {
    // Built on first call, so registrations made during static initialization still find the table
    // and this layer's entries in place.
    static Registry table;
    return table;
}

}  // namespace

bool registerResourceParser(int typeId, ResourceParserFactory factory) {
    if (!isResourceType(typeId)) return false;
    registry().parsers[typeId] = factory;
    return true;
}

ResourceParserFactory findResourceParser(int typeId) {
    return isResourceType(typeId) ? registry().parsers[typeId] : nullptr;
}

bool registerResourceMapFactory(int typeId, ResourceMapFactory factory) {
    if (!isResourceType(typeId)) return false;
    registry().maps[typeId] = factory;
    return true;
}

std::unique_ptr<ResourceMap> createResourceMap(int typeId) {
    ResourceMapFactory factory = isResourceType(typeId) ? registry().maps[typeId] : nullptr;
    std::unique_ptr<ResourceMap> map = factory ? factory(typeId) : nullptr;
    // A factory that returns null also yields a plain map, so the result is never null.
    return map ? std::move(map) : std::make_unique<ResourceMap>(typeId);
}

}  // namespace Resource
}  // namespace Project
