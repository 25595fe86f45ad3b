/*
 * Keeps a tileset's name and sprite name, fixed at construction, and hands all id bookkeeping to a
 * set, so duplicate ids are stored once.
 */
#include "level/map/Tileset.h"

namespace Project {
namespace Map {

Tileset::Tileset(const std::string& name, const std::string& spriteName) : name(name), spriteName(spriteName) {}

bool Tileset::addObjectId(std::uint32_t id) { return objectIds.add(id); }

bool Tileset::hasObjectId(std::uint32_t id) const { return objectIds.contains(id); }

std::uint32_t Tileset::getObjectIdCount() const { return objectIds.size(); }

void Tileset::clearObjectIds() { objectIds.clear(); }

}  // namespace Map
}  // namespace Project
