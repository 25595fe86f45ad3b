#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/container/Set.h"

namespace Project {
namespace Math {
class Angle;
class Transform2D;
class Vector2;
}  // namespace Math

namespace OpenGL {
class Color;
class ColorPack;
}  // namespace OpenGL

namespace Property {

class Property;
class PropertyList;

// The one key-value text format of the game: a table of named properties
// written as < name value name value ... >, entries in ascending byte order
// of their names. A reader fills a table with properties preset to their
// defaults, lets it read the text and takes the values out; a writer adds
// the properties it wants written and writes the table. Keys of the text
// formats end in ':' ("min:", "trans:"); map-object properties use plain
// UpperCamelCase names.
//
// The math types whose text form is such a table (transforms, grids, colour
// packs) have their readers and writers beside this class
// (Transform2DText.h, RectGridText.h, ColorPackText.h), so that the math
// values stay plain values. Shapes are added to a table by the geometry code
// (addShape in geometry/spatial/SpatialObjectProperty.h), which owns them.
class PropertyTable {
public:
    typedef Container::Set<std::string> NameSet;

    PropertyTable();

    // Stores property under name, replacing an entry of that name: true when
    // one was replaced, false when the entry is new. A null property is not
    // stored (false).
    bool set(const std::string& name, const std::shared_ptr<Property>& property);
    // Stores a live property under its own name; an expired one is ignored.
    // Merging several sources this way lets a later property replace an
    // earlier one of the same name.
    void addProperty(const std::weak_ptr<Property>& property);
    // Stores a clone of property under the property's name.
    void addClone(const Property& property);
    // The stored property, or an empty pointer.
    std::shared_ptr<Property> find(const std::string& name) const;

    // Each makes a new property holding value and stores it under name,
    // replacing an entry of that name.
    void addBool(const std::string& name, bool value);
    void addInt(const std::string& name, int value);
    void addDouble(const std::string& name, double value);
    void addString(const std::string& name, const std::string& value);
    void addFilename(const std::string& name, const std::string& value);
    void addVector2(const std::string& name, const Math::Vector2& value);
    void addAngle(const std::string& name, const Math::Angle& value);
    void addColor(const std::string& name, const OpenGL::Color& value);
    void addColorPack(const std::string& name, const OpenGL::ColorPack& value);
    void addTransform2D(const std::string& name, const Math::Transform2D& value);

    // '<', a blank, then name, blank, value, blank for each entry in name
    // order, then '>'; no line break around it. File-name values are written
    // relative to baseDirectory. A list property is written item by item,
    // each under the list's name; an empty list writes nothing.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const;
    // Skips to just past the next '<', then reads words until a word starts
    // with '>' (the rest of that word stays in the stream) or nothing more can
    // be read. A word naming an entry lets that property read its value (file
    // names joined to baseDirectory) and, when namesRead is given, is added to
    // it; any other word is passed over and the next word is taken as a name.
    // A word naming a list property reads one item of the list's element
    // type and appends it; the first time a list is named during a read its
    // old items are dropped, so a list the text does not name keeps them.
    // A failed value read ends the table: entries read until then keep their
    // new values, the others their previous ones.
    std::istream& read(std::istream& in, const std::string& baseDirectory,
                       NameSet* namesRead = nullptr);

    // The word walk of read, for readers that keep their values in plain
    // fields rather than in properties: visit(name) is called for every name
    // word and reads the value of a name it knows from in, or leaves an
    // unknown name's value words to be taken as names. The table ends as in
    // read: at a word starting with '>', at the end of the text, or when a
    // value read fails the stream.
    template <typename Visit>
    static std::istream& readEntries(std::istream& in, Visit&& visit) {
        std::string name;
        if (!openTable(in)) return in;
        while (nextEntryName(in, name)) visit(static_cast<const std::string&>(name));
        return in;
    }

private:
    // Skips to just past the next '<'; false when there is none.
    static bool openTable(std::istream& in);
    // The next name of the table into name; false at its end (the '>' is
    // taken, the rest of that word stays in the stream).
    static bool nextEntryName(std::istream& in, std::string& name);

    // One item of a list named in the text; firstMention drops the list's
    // old items first. An item whose value cannot be read is not added.
    static void readListItem(std::istream& in, const std::string& baseDirectory, PropertyList& list,
                             bool firstMention);

    struct Entry {
        std::string name;
        std::shared_ptr<Property> property;
    };
    typedef std::vector<Entry> EntryList;

    // The first entry whose name is not below name.
    EntryList::const_iterator lowerBound(const std::string& name) const;

    // Sorted by name, names unique. A table holds a handful of entries and
    // is made afresh for every record read, so one sorted array serves
    // better than a node per entry.
    EntryList entries;
};

}  // namespace Property
}  // namespace Project
