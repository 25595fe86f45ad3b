#pragma once

namespace Project {
namespace Resource {

// How a DynamicCache builds the value of a missing key and whether it may
// drop one. Source is what a value is built from (the key itself unless the
// cache's user passes something richer, such as the sprite whose images a
// texture pack holds).
template <typename K, typename V, typename Source = K>
class DynamicCacheAllocator {
public:
    virtual V create(const Source& source) = 0;
    // Called for a value the cache drops; nothing by default.
    virtual void release(V& value) {}
    // Whether the cache may drop the value now; always by default.
    virtual bool canFree(const V& value) { return true; }

protected:
    // Caches never own their allocator: nobody deletes one through this base.
    ~DynamicCacheAllocator() = default;
};

}  // namespace Resource
}  // namespace Project
