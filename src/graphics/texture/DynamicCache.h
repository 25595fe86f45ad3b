#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <map>

#include "graphics/texture/DynamicCacheAllocator.h"

namespace Project {
namespace Resource {

// A least-recently-used cache limited by its number of entries. A missing
// value is built by the allocator; adding beyond the limit drops the least
// recently used values the allocator lets go (a value it will not free is
// moved to the most recent end and stays). Values are held by value (shared
// references in practice), so a dropped value lives on while a user still
// holds it.
//
// Invariant: every entry of the use list is indexed under its key exactly
// once, and the index holds nothing else.
template <typename K, typename V, typename Source = K>
class DynamicCache {
public:
    typedef DynamicCacheAllocator<K, V, Source> Allocator;

    // No limit. The allocator is not owned and must outlive the cache.
    explicit DynamicCache(Allocator* allocator) : countLimit(0), allocator(allocator) {}

    DynamicCache(const DynamicCache&) = delete;
    DynamicCache& operator=(const DynamicCache&) = delete;

    // The cached value, now the most recently used; else a new value from
    // source, cached and trimmed for. The caller gets the value even when
    // the trim has just dropped its entry.
    V get(const K& key, const Source& source) {
        typename Index::iterator found = index.find(key);
        if (found != index.end()) {
            typename UseList::iterator entry = found->second;
            if (std::next(entry) != uses.end()) uses.splice(uses.end(), uses, entry);
            return entry->value;
        }
        V value = allocator->create(source);
        uses.push_back(Entry{key, value, 0});
        index.emplace(key, std::prev(uses.end()));
        trim();
        return value;
    }

    // 0 means no limit. Trims at once.
    void setCountLimit(uint32_t limit) {
        countLimit = limit;
        trim();
    }
    uint32_t getCountLimit() const { return countLimit; }
    uint32_t getCount() const { return static_cast<uint32_t>(uses.size()); }
    bool contains(const K& key) const { return index.find(key) != index.end(); }

private:
    struct Entry {
        K key;
        V value;
        // What the entry weighs towards a size limit; this game limits only
        // the count, so it stays 0.
        uint32_t size;
    };
    typedef std::list<Entry> UseList;  // least recently used first
    typedef std::map<K, typename UseList::iterator> Index;

    // At most one look at every entry there was when it began, so values
    // that cannot be freed cannot keep it going round.
    void trim() {
        size_t steps = uses.size();
        for (size_t step = 0; step < steps && countLimit != 0 && uses.size() > countLimit; ++step) {
            typename UseList::iterator oldest = uses.begin();
            if (allocator->canFree(oldest->value)) {
                allocator->release(oldest->value);
                index.erase(oldest->key);
                uses.erase(oldest);
            } else {
                uses.splice(uses.end(), uses, oldest);
            }
        }
    }

    UseList uses;
    Index index;
    uint32_t countLimit;
    Allocator* allocator;
};

}  // namespace Resource
}  // namespace Project
