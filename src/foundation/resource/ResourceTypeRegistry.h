#pragma once

// Which class a list entry of each resource type is read into, and which map
// class keeps each type's resources.
//
// This layer knows path arrays, path maps and sounds. The other types
// (sprites, shape lists, fonts, animations, skeletons, poses, slot-layer
// maps) belong to higher layers, which register their parse class and, where
// the map must build something from what it parsed, their map class, before
// the resource manager is built and any list is loaded. Until a type has a
// parse class its lists read nothing.

#include <memory>

#include "foundation/resource/ResourceListReader.h"

namespace Project {
namespace Resource {

class ResourceMap;

// Makes an empty map for the given type id.
typedef std::unique_ptr<ResourceMap> (*ResourceMapFactory)(int typeId);

// A null factory removes the type's parse class. False, and nothing changes,
// for an id outside 0..10.
bool registerResourceParser(int typeId, ResourceParserFactory factory);
// Null when the type has no parse class.
ResourceParserFactory findResourceParser(int typeId);

// A null factory gives the type a plain ResourceMap again. False, and nothing
// changes, for an id outside 0..10.
bool registerResourceMapFactory(int typeId, ResourceMapFactory factory);
// A new, empty map of the class registered for the type, or a plain
// ResourceMap of the type.
std::unique_ptr<ResourceMap> createResourceMap(int typeId);

}  // namespace Resource
}  // namespace Project
