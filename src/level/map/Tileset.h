#pragma once

#include <cstdint>
#include <string>

#include "foundation/container/Set.h"

namespace Project {
namespace Map {

// A tileset a level names: the sprite whose texture holds the tile images,
// and the ids of the objects that use it.
class Tileset {
public:
    Tileset(const std::string& name, const std::string& spriteName);

    const std::string& getName() const { return name; }
    const std::string& getSpriteName() const { return spriteName; }

    // False when the id was there already.
    bool addObjectId(std::uint32_t id);
    bool hasObjectId(std::uint32_t id) const;
    std::uint32_t getObjectIdCount() const;
    void clearObjectIds();

private:
    std::string name;
    std::string spriteName;
    Container::Set<std::uint32_t> objectIds;
};

}  // namespace Map
}  // namespace Project
