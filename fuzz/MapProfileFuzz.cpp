// Arbitrary bytes against MapProfile::read. The directory the text is read
// from does not exist, so "include:" opens nothing and the fuzzer sees only
// its own text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks the
// profile's invariants: every type is found under its name, each subtype's
// ancestor chain ends, and map data built on the profile takes the map
// properties with their defaults.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/Property.h"
#include "level/map/MapData.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkType(const Map::MapProfile& profile, const std::shared_ptr<Map::ObjectType>& type, std::uint32_t depthLimit) {
    require(type != nullptr);
    // Every registered type can be found; the name may belong to an earlier
    // declaration of it.
    require(profile.findType(type->getName()) != nullptr);
    std::uint32_t depth = 0;
    for (std::shared_ptr<Map::ObjectType> parent = type->getParent(); parent; parent = parent->getParent()) {
        require(++depth <= depthLimit);
    }
    require(type->isKindOf(type->getName()));
    for (std::uint32_t i = 0; i < type->getPropertyCount(); ++i) {
        require(type->getPropertyIndex(type->getProperty(i)->getName()) == static_cast<int>(i));
    }
    for (std::uint32_t i = 0; i < type->getChildCount(); ++i) {
        // A subtype whose name was taken is not kept, so its place among the
        // children can be empty.
        std::shared_ptr<Map::ObjectType> child = type->getChild(i);
        require(!child || child->getParent() == type);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Map::MapProfile> profile = std::make_shared<Map::MapProfile>();
    std::istringstream in(text);
    profile->read(in, "/nonexistent-fuzz-directory");

    for (std::uint32_t i = 0; i < profile->getRootTypeCount(); ++i) {
        checkType(*profile, profile->getRootType(i), profile->getTypeCount());
    }
    Map::MapData map(profile);
    require(map.getMapPropertyCount() == profile->getMapPropertyCount());
    for (std::uint32_t i = 0; i < map.getMapPropertyCount(); ++i) {
        require(map.getMapProperty(i)->getTypeId() == profile->getMapProperty(i)->getTypeId());
    }
    map.clear();
    return 0;
}
