/*
 * Tracks free object ids as a next-id watermark plus a map of inclusive free ranges below it.
 * claim either raises the watermark, recording the skipped gap as one range, or splits the range
 * that holds the id.
 */
#include "level/map/ObjectIdPool.h"

namespace Project {
namespace Map {

ObjectIdPool::ObjectIdPool() : freeRanges(), nextId(0) {}

ObjectIdPool::RangeMap::Position ObjectIdPool::findRange(std::uint32_t id) {
    // upperBound finds the first range starting above id, so only the range just before it can
    // hold id.
    RangeMap::Position after = freeRanges.upperBound(id);
    if (after == freeRanges.begin()) return freeRanges.end();
    RangeMap::Position range = after;
    --range;
    return range->second >= id ? range : freeRanges.end();
}

bool ObjectIdPool::isFree(std::uint32_t id) const {
    if (id >= nextId) return true;
    RangeMap::ConstPosition after = freeRanges.upperBound(id);
    if (after == freeRanges.begin()) return false;
    --after;
    return after->second >= id;
}

bool ObjectIdPool::claim(std::uint32_t id) {
    if (id >= nextId) {
        // nextId - 1 is always taken, so the skipped ids form a range of
        // their own.
        if (id > nextId) freeRanges.add(static_cast<std::uint32_t>(nextId), id - 1);
        nextId = static_cast<std::uint64_t>(id) + 1;
        return true;
    }
    RangeMap::Position range = findRange(id);
    if (range == freeRanges.end()) return false;
    const std::uint32_t first = range->first;
    const std::uint32_t last = range->second;
    // Splitting: with free range 3..9, claiming 5 leaves 3..4 and 6..9. Claiming 3 leaves only
    // 6..9's counterpart, 4..9.
    freeRanges.eraseAt(range);
    if (first < id) freeRanges.add(first, id - 1);
    if (id < last) freeRanges.add(id + 1, last);
    return true;
}

void ObjectIdPool::clear() {
    freeRanges.clear();
    nextId = 0;
}

}  // namespace Map
}  // namespace Project
