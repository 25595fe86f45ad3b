#pragma once

#include <cstdint>

#include "foundation/container/Map.h"

namespace Project {
namespace Map {

// Which object ids of a level are still free. Every id at or above the next
// id is free; below it, the free ids are kept as ranges, so claiming an id
// far above the others (level files come from anyone, and an id such as
// ffffffff is valid) costs one range, not one entry per skipped id.
//
// The next id is kept in 64 bits: after claiming the largest 32-bit id it is
// 2^32 and no id is free above it.
class ObjectIdPool {
public:
    ObjectIdPool();

    bool isFree(std::uint32_t id) const;
    // False when the id is not free; otherwise the id is taken (ids skipped
    // between the next id and this one stay free) and true.
    bool claim(std::uint32_t id);
    // Every id free again.
    void clear();

    std::uint64_t getNextId() const { return nextId; }
    // How many ranges of free ids lie below the next id.
    std::uint32_t getFreeRangeCount() const { return freeRanges.size(); }

private:
    // First free id of a range -> its last free id (inclusive). Ranges do not
    // overlap and all lie below nextId.
    typedef Container::Map<std::uint32_t, std::uint32_t> RangeMap;

    // The range holding id, or the end position.
    RangeMap::Position findRange(std::uint32_t id);

    RangeMap freeRanges;
    std::uint64_t nextId;
};

}  // namespace Map
}  // namespace Project
