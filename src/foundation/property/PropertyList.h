#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyType.h"

namespace Project {
namespace Property {

// A property holding any number of properties of one element type
// (listType): the points of a shape, the links of a switch to its targets. Inside a
// property table each item is written under the list's name, so a list of
// two points reads "point: (0,0) point: (1,2)"; outside a table the list has
// a form of its own (write / read below).
//
// The typedata is the element type in the descriptor form of
// PropertyTypeText.h, for example < type: {vec2} >.
//
// Invariant: every item's type descriptor equals the element type.
class PropertyList : public Property {
public:
    PropertyList(const std::string& name, const PropertyType& elementType);
    // typeData is the element type in its descriptor form; a text that names
    // no type leaves the list without one, and such a list takes no items.
    PropertyList(const std::string& name, const std::string& typeData);

    const PropertyType& getElementType() const { return elementType; }
    // A different element type drops every item; an equal one changes nothing.
    void setElementType(const PropertyType& type);

    // Appends a clone of the property when its type equals the element type;
    // false, and nothing changes, otherwise.
    bool addItem(const Property& item);
    std::uint32_t count() const;
    // i must be below count().
    std::shared_ptr<Property> getItem(std::uint32_t i) const;
    // Item i as the class the caller expects; empty when it is another class.
    template <typename P>
    std::shared_ptr<P> getItemAs(std::uint32_t i) const {
        return std::dynamic_pointer_cast<P>(getItem(i));
    }
    void clear();

    // The item count and a line feed, then for each item its name as a braced
    // string, a blank, its value and a line feed.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Replaces the items by those of the form write writes. Reading stops at
    // the first item that cannot be read (the stream is then failed), so a
    // count larger than the text holds costs nothing.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    // Always empty: a list has no single value to show.
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    // Another list of an equal element type whose items equal these, in order.
    bool equals(const Property& other) const override;
    // From any list: the items become clones of the other's items of this
    // list's element type (the others are dropped).
    bool assign(const Property& other) override;

private:
    Container::Vector<std::shared_ptr<Property>> items;
    PropertyType elementType;
};

}  // namespace Property
}  // namespace Project
