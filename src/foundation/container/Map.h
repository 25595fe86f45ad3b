#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "foundation/container/AbstractMap.h"
#include "foundation/container/ContainerText.h"
#include "foundation/iterator/STLMapKeyIterator.h"
#include "foundation/iterator/STLMapPairIterator.h"
#include "foundation/iterator/STLMapValueIterator.h"

namespace Project {
namespace Container {

// An ordered map with unique keys, ascending by Compare (text keys byte-wise).
// add never overwrites an existing key; set and reading from a stream do.
template <typename K, typename V, typename Compare = std::less<K>>
class Map : public AbstractMap<K, V> {
public:
    typedef std::map<K, V, Compare> StlMap;
    typedef typename StlMap::iterator Position;
    typedef typename StlMap::const_iterator ConstPosition;
    typedef std::pair<K, V> Entry;

    bool add(const Entry& entry) override { return entries.insert(entry).second; }
    // Inserts when the key is absent (true); otherwise false and the stored value stays.
    bool add(const K& key, const V& value) { return entries.emplace(key, value).second; }
    void clear() override { entries.clear(); }
    uint32_t size() const override { return static_cast<uint32_t>(entries.size()); }
    bool isEmpty() const override { return entries.empty(); }
    // Copies of the pairs in ascending key order.
    Iterator::Iterator<Entry> getIterator() const override {
        return Iterator::STLMapPairIterator<StlMap>::create(entries);
    }

    bool contains(const K& key) const override { return entries.find(key) != entries.end(); }
    bool remove(const K& key) override { return entries.erase(key) > 0; }

    // Overwrites: true when the key was present and its value replaced, false
    // when the entry was new (the inverse sense of add).
    bool set(const K& key, const V& value) { return !entries.insert_or_assign(key, value).second; }

    std::pair<Position, bool> insert(const Entry& entry) { return entries.insert(entry); }

    // A copy of the stored value, or a default value when the key is absent.
    V get(const K& key) const {
        ConstPosition position = entries.find(key);
        return position == entries.end() ? V() : position->second;
    }

    // The stored value, valid until its entry is removed; null when absent.
    V* getPointer(const K& key) {
        Position position = entries.find(key);
        return position == entries.end() ? nullptr : &position->second;
    }
    const V* getPointer(const K& key) const {
        ConstPosition position = entries.find(key);
        return position == entries.end() ? nullptr : &position->second;
    }

    // Positions for callers that walk the map directly.
    Position find(const K& key) { return entries.find(key); }
    ConstPosition find(const K& key) const { return entries.find(key); }
    Position begin() { return entries.begin(); }
    ConstPosition begin() const { return entries.begin(); }
    Position end() { return entries.end(); }
    ConstPosition end() const { return entries.end(); }
    // The first entry whose key is not less than the given one.
    Position lowerBound(const K& key) { return entries.lower_bound(key); }
    ConstPosition lowerBound(const K& key) const { return entries.lower_bound(key); }
    // The first entry whose key is greater than the given one.
    Position upperBound(const K& key) { return entries.upper_bound(key); }
    ConstPosition upperBound(const K& key) const { return entries.upper_bound(key); }
    // Never the end position.
    void eraseAt(Position position) { entries.erase(position); }

    Iterator::Iterator<K> getKeyIterator() const { return Iterator::STLMapKeyIterator<StlMap>::create(entries); }
    // References to the stored values, in ascending key order.
    Iterator::Iterator<V> getValueIterator() const {
        return Iterator::STLMapValueIterator<StlMap>::create(entries);
    }

    std::ostream& write(std::ostream& out) const { return writeMap(out, entries); }
    std::istream& read(std::istream& in, bool append) { return readMap(in, entries, append); }
    // The same form with the text values as plain words (see PlainWordText).
    std::ostream& writePlainValues(std::ostream& out) const {
        return writeEntries<ItemText<K>, PlainWordText>(out, entries);
    }
    std::istream& readPlainValues(std::istream& in, bool append) {
        return readEntries<ItemText<K>, PlainWordText>(in, entries, append);
    }

private:
    StlMap entries;
};

// A map nested in another container is written in its own form.
template <typename K, typename V, typename C>
struct ItemText<Map<K, V, C>> {
    static void write(std::ostream& out, const Map<K, V, C>& map) { map.write(out); }
    static void read(std::istream& in, Map<K, V, C>& map) { map.read(in, false); }
};

}  // namespace Container
}  // namespace Project
