#pragma once

// The text form shared by every container and every file format that holds a
// list or a map:
//
//   sequence:  count '\n'  then  item '\n'  for each item in order
//   map:       count '\n'  then  key '\n' value '\n'  for each entry by key
//
// Text items are braced strings, numbers are decimal, and every other item
// type uses its own stream operators (a nested container its own form, so
// nested containers nest count lines).
//
// Reading is bounded by the input, never by the count: nothing is reserved
// up front and reading stops at the first item that fails, so a count that
// is huge, negative or longer than the data gives a failed stream, not an
// allocation of that size.

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Container {

// An item count: an unsigned decimal number that fits 32 bits (leading white
// space skipped). A minus sign or a larger number fails the stream.
std::istream& readCount(std::istream& in, uint32_t& count);

// Floating-point numbers in their shortest form that reads back to the same
// value (0.1 stays "0.1"; 1/3 gets all the digits it needs).
std::ostream& writeNumber(std::ostream& out, double value);
std::ostream& writeNumber(std::ostream& out, float value);

template <typename T>
std::ostream& writeVector(std::ostream& out, const std::vector<T>& items);
template <typename T>
std::istream& readVector(std::istream& in, std::vector<T>& items, bool append);
template <typename K, typename V, typename C>
std::ostream& writeMap(std::ostream& out, const std::map<K, V, C>& entries);
template <typename K, typename V, typename C>
std::istream& readMap(std::istream& in, std::map<K, V, C>& entries, bool append);

// How one item is written and read inside a container: the item type's own
// stream operators, unless specialised below.
template <typename T>
struct ItemText {
    static void write(std::ostream& out, const T& item) { out << item; }
    static void read(std::istream& in, T& item) { in >> item; }
};

template <>
struct ItemText<std::string> {
    static void write(std::ostream& out, const std::string& text) { Misc::writeBracedString(out, text); }
    static void read(std::istream& in, std::string& text) { Misc::readBracedString(in, text); }
};

template <>
struct ItemText<double> {
    static void write(std::ostream& out, double value) { writeNumber(out, value); }
    static void read(std::istream& in, double& value) { in >> value; }
};

template <>
struct ItemText<float> {
    static void write(std::ostream& out, float value) { writeNumber(out, value); }
    static void read(std::istream& in, float& value) { in >> value; }
};

template <typename T>
struct ItemText<std::vector<T>> {
    static void write(std::ostream& out, const std::vector<T>& items) { writeVector(out, items); }
    static void read(std::istream& in, std::vector<T>& items) { readVector(in, items, false); }
};

template <typename K, typename V, typename C>
struct ItemText<std::map<K, V, C>> {
    static void write(std::ostream& out, const std::map<K, V, C>& entries) { writeMap(out, entries); }
    static void read(std::istream& in, std::map<K, V, C>& entries) { readMap(in, entries, false); }
};

// Text values written as plain words, for maps whose values are single words
// (the font profile's size suffixes). A value that a word could not carry
// (empty, holding a blank, starting with '{') is braced instead, so that it
// still reads back as itself; the reader takes either form.
struct PlainWordText {
    static void write(std::ostream& out, const std::string& text);
    static void read(std::istream& in, std::string& text);
};

// The sequence form with a chosen item form.
template <typename ItemForm, typename T>
std::ostream& writeItems(std::ostream& out, const std::vector<T>& items) {
    out << items.size() << '\n';
    for (const T& item : items) {
        ItemForm::write(out, item);
        out << '\n';
    }
    return out;
}

// Items read before a failure stay; the one whose read failed is not stored.
// Without append the vector is emptied first, even when the count is unreadable.
template <typename ItemForm, typename T>
std::istream& readItems(std::istream& in, std::vector<T>& items, bool append) {
    if (!append) items.clear();
    uint32_t count = 0;
    if (!readCount(in, count)) return in;
    for (uint32_t i = 0; i < count; ++i) {
        T item = T();
        ItemForm::read(in, item);
        if (!in) break;
        items.push_back(std::move(item));
    }
    return in;
}

// The map form with chosen key and value forms, entries in key order.
template <typename KeyForm, typename ValueForm, typename K, typename V, typename C>
std::ostream& writeEntries(std::ostream& out, const std::map<K, V, C>& entries) {
    out << entries.size() << '\n';
    for (const auto& entry : entries) {
        KeyForm::write(out, entry.first);
        out << '\n';
        ValueForm::write(out, entry.second);
        out << '\n';
    }
    return out;
}

// A key read twice keeps the later value; with append the stream's values
// replace those already present.
template <typename KeyForm, typename ValueForm, typename K, typename V, typename C>
std::istream& readEntries(std::istream& in, std::map<K, V, C>& entries, bool append) {
    if (!append) entries.clear();
    uint32_t count = 0;
    if (!readCount(in, count)) return in;
    for (uint32_t i = 0; i < count; ++i) {
        K key = K();
        V value = V();
        KeyForm::read(in, key);
        if (!in) break;
        ValueForm::read(in, value);
        if (!in) break;
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    return in;
}

template <typename T>
std::ostream& writeVector(std::ostream& out, const std::vector<T>& items) {
    return writeItems<ItemText<T>>(out, items);
}

template <typename T>
std::istream& readVector(std::istream& in, std::vector<T>& items, bool append) {
    return readItems<ItemText<T>>(in, items, append);
}

template <typename K, typename V, typename C>
std::ostream& writeMap(std::ostream& out, const std::map<K, V, C>& entries) {
    return writeEntries<ItemText<K>, ItemText<V>>(out, entries);
}

template <typename K, typename V, typename C>
std::istream& readMap(std::istream& in, std::map<K, V, C>& entries, bool append) {
    return readEntries<ItemText<K>, ItemText<V>>(in, entries, append);
}

}  // namespace Container
}  // namespace Project
