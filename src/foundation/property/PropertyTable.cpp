/*
 * Implements the key-value table. Entries are a vector kept sorted by name, searched by binary
 * search for both storing and lookup. The add helpers build a new property and store it through
 * set. write emits the entries in name order and expands each list into one entry per item. read
 * drives the shared word walk with a visitor that finds each name's property. Values go to the
 * property itself, or, for lists, to readListItem, which clears a list the first time the read
 * names it.
 */
#include "foundation/property/PropertyTable.h"

#include <algorithm>
#include <cstdint>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/Transform2DProperty.h"
#include "foundation/property/Vector2Property.h"

namespace Project {
namespace Property {

PropertyTable::PropertyTable() {}

PropertyTable::EntryList::const_iterator PropertyTable::lowerBound(const std::string& name) const {
    // The lambda takes the entry first and the key second, the order lower_bound uses when
    // searching by a value of another type.
    return std::lower_bound(entries.begin(), entries.end(), name,
                            [](const Entry& entry, const std::string& key) { return entry.name < key; });
}

bool PropertyTable::set(const std::string& name, const std::shared_ptr<Property>& property) {
    if (!property) return false;
    // The index is where name belongs in order: with entries "a" and "c", name "b" gives 1.
    const std::size_t index = lowerBound(name) - entries.begin();
    if (index < entries.size() && entries[index].name == name) {
        // The name is unchanged, so replacing in place keeps the order.
        entries[index].property = property;
        return true;
    }
    // Room for a record's usual fields at once, rather than growing one by one.
    if (entries.empty()) entries.reserve(8);
    // Inserting at the lower bound keeps the names sorted and unique.
    entries.insert(entries.begin() + index, Entry{name, property});
    return false;
}

void PropertyTable::addProperty(const std::weak_ptr<Property>& property) {
    std::shared_ptr<Property> live = property.lock();
    // Stored under the name the property carries now.
    if (live) set(live->getName(), live);
}

void PropertyTable::addClone(const Property& property) {
    set(property.getName(), std::shared_ptr<Property>(property.clone()));
}

std::shared_ptr<Property> PropertyTable::find(const std::string& name) const {
    EntryList::const_iterator position = lowerBound(name);
    // The lower bound is only the first name not below, so an equal name must be checked to tell a
    // hit from a miss.
    if (position == entries.end() || position->name != name) return std::shared_ptr<Property>();
    return position->property;
}

void PropertyTable::addBool(const std::string& name, bool value) {
    set(name, std::make_shared<BoolProperty>(name, value));
}

void PropertyTable::addInt(const std::string& name, int value) {
    set(name, std::make_shared<IntProperty>(name, value));
}

void PropertyTable::addDouble(const std::string& name, double value) {
    set(name, std::make_shared<DoubleProperty>(name, value));
}

void PropertyTable::addString(const std::string& name, const std::string& value) {
    set(name, std::make_shared<StringProperty>(name, value));
}

void PropertyTable::addFilename(const std::string& name, const std::string& value) {
    set(name, std::make_shared<FilenameProperty>(name, value));
}

void PropertyTable::addVector2(const std::string& name, const Math::Vector2& value) {
    set(name, std::make_shared<Vector2Property>(name, value));
}

void PropertyTable::addAngle(const std::string& name, const Math::Angle& value) {
    set(name, std::make_shared<AngleProperty>(name, value));
}

void PropertyTable::addColor(const std::string& name, const OpenGL::Color& value) {
    set(name, std::make_shared<ColorProperty>(name, value));
}

void PropertyTable::addColorPack(const std::string& name, const OpenGL::ColorPack& value) {
    set(name, std::make_shared<ColorPackProperty>(name, value));
}

void PropertyTable::addTransform2D(const std::string& name, const Math::Transform2D& value) {
    set(name, std::make_shared<Transform2DProperty>(name, value));
}

namespace {

void writeEntry(std::ostream& out, const std::string& name, const Property& value,
                const std::string& baseDirectory) {
    out << name << ' ';
    value.write(out, baseDirectory);
    out << ' ';
}

}  // namespace

std::ostream& PropertyTable::write(std::ostream& out, const std::string& baseDirectory) const {
    out << "< ";
    for (const Entry& entry : entries) {
        // The type id is tested first, so the cast is tried only for list-typed properties.
        // Anything else is written as a single entry.
        const PropertyList* list = entry.property->getTypeId() == listType
                                       ? dynamic_cast<const PropertyList*>(entry.property.get())
                                       : nullptr;
        if (!list) {
            writeEntry(out, entry.name, *entry.property, baseDirectory);
            continue;
        }
        // A list "Point" of two items writes "Point v1 Point v2 ", and an empty list writes no
        // name at all.
        for (std::uint32_t i = 0; i < list->count(); ++i) {
            writeEntry(out, entry.name, *list->getItem(i), baseDirectory);
        }
    }
    out << '>';
    return out;
}

bool PropertyTable::openTable(std::istream& in) {
    Misc::skipToChar(in, '<', true);
    return static_cast<bool>(in);
}

bool PropertyTable::nextEntryName(std::istream& in, std::string& name) {
    // Every call consumes at least one character, so a walk ends with the text.
    if (!Misc::skipBlanks(in)) return false;
    // peek leaves a non-'>' character for readWord.
    if (in.peek() == '>') {
        in.get();  // a word such as ">x" ends the table and leaves "x" to the caller
        return false;
    }
    // A failed word read ends the walk like the end of the table.
    return static_cast<bool>(Misc::readWord(in, name));
}

std::istream& PropertyTable::read(std::istream& in, const std::string& baseDirectory,
                                  NameSet* namesRead) {
    // The lists named so far in this read: their old items are gone.
    NameSet listsMet;
    return readEntries(in, [&](const std::string& name) {
        std::shared_ptr<Property> property = find(name);
        // Nothing is consumed for an unknown name: in "Foo 3 Bar 1" with Foo unknown, "3" is taken
        // as the next name.
        if (!property) return;  // an unknown name: its value words are read as names
        PropertyList* list =
            property->getTypeId() == listType ? dynamic_cast<PropertyList*>(property.get()) : nullptr;
        if (list) {
            // The result of adding the name to listsMet is passed as firstMention.
            readListItem(in, baseDirectory, *list, listsMet.add(name));
        } else {
            // A failed read leaves the stream failed, and the next nextEntryName call then ends
            // the walk.
            property->read(in, baseDirectory);
        }
        // The name is recorded even when its value read just failed.
        if (namesRead) namesRead->add(name);
    });
}

void PropertyTable::readListItem(std::istream& in, const std::string& baseDirectory, PropertyList& list,
                                 bool firstMention) {
    if (firstMention) list.clear();
    // Items are made unnamed, since in the table text they carry the list's name.
    std::shared_ptr<Property> item = createProperty(list.getElementType(), std::string());
    // A list without element type makes no item; its value words are then
    // read as names, as for an unknown name.
    if (!item) return;
    // A failed item read adds nothing and leaves the stream failed, which ends the table.
    if (item->read(in, baseDirectory)) list.addItem(*item);
}

}  // namespace Property
}  // namespace Project
