/*
 * Implements the list property. Items are shared pointers to clones, so nothing outside the list
 * shares them. addItem is the only way items come in, and it keeps every item's descriptor equal
 * to the element type. read makes each item through createProperty from the element type and
 * appends it through addItem. A file-wide depth counter limits nested list reads.
 */
#include "foundation/property/PropertyList.h"

#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyTypeText.h"

namespace Project {
namespace Property {

namespace {

// Lists of lists read themselves recursively, one level per nesting of the
// element types. Element types come from files, so the depth is limited:
// no list the game uses nests more than a couple of levels.
const int maxReadDepth = 16;
// One counter for all reads in the file: the number of PropertyList::read calls in progress,
// nested ones included.
int readDepth = 0;

// Counting up in the constructor and down in the destructor restores the count on every return
// path of read, breaks included.
class ReadDepthGuard {
public:
    ReadDepthGuard() { ++readDepth; }
    ~ReadDepthGuard() { --readDepth; }
    // Tested after the increment: the outermost read sees 1, so the seventeenth nested read fails.
    bool tooDeep() const { return readDepth > maxReadDepth; }
};

}  // namespace

PropertyList::PropertyList(const std::string& name, const PropertyType& elementType)
    : Property(name), elementType(elementType) {}

PropertyList::PropertyList(const std::string& name, const std::string& typeData)
    : Property(name) {
    std::istringstream text(typeData);
    // A text that does not parse leaves elementType as default-constructed.
    readPropertyType(text, elementType);
}

void PropertyList::setElementType(const PropertyType& type) {
    if (type == elementType) return;
    // Items go before the type changes, so no item ever has a type other than the element type.
    items.clear();
    elementType = type;
}

bool PropertyList::addItem(const Property& item) {
    // The whole descriptor is compared, typedata included, so an int item with other limits than
    // the element type is refused.
    if (item.getType() != elementType) return false;
    items.add(std::shared_ptr<Property>(item.clone()));
    return true;
}

std::uint32_t PropertyList::count() const { return items.size(); }

std::shared_ptr<Property> PropertyList::getItem(std::uint32_t i) const { return items.at(i); }

void PropertyList::clear() { items.clear(); }

std::ostream& PropertyList::write(std::ostream& out, const std::string& baseDirectory) const {
    out << items.size() << '\n';
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        Misc::writeBracedString(out, items.get(i)->getName());
        out << ' ';
        items.get(i)->write(out, baseDirectory);
        out << '\n';
    }
    return out;
}

std::istream& PropertyList::read(std::istream& in, const std::string& baseDirectory) {
    ReadDepthGuard guard;
    // Cleared before the depth test, so a read that is too deep also leaves the list empty.
    items.clear();
    if (guard.tooDeep()) {
        in.setstate(std::ios::failbit);
        return in;
    }
    // A signed count makes a negative or zero count read no items, rather than wrapping to a huge
    // unsigned count.
    long long itemCount = 0;
    if (!(in >> itemCount)) return in;
    // Drops the rest of the count line, so the first name is read from the next line.
    Misc::skipLine(in);
    // Every pass consumes at least the item's name, and a failed read ends
    // the list, so the text bounds the work whatever the count says.
    for (long long i = 0; i < itemCount && in; ++i) {
        std::string name;
        if (!Misc::readBracedString(in, name)) break;
        std::shared_ptr<Property> item = createProperty(elementType, name);
        // With no item (no element type, or a kind no layer registered), the value is not read,
        // and the line skip below passes over it.
        if (item) {
            // A failed value read keeps the items read so far and leaves the stream failed.
            if (!item->read(in, baseDirectory)) break;
            addItem(*item);
        }
        // Takes the line feed that write puts after each item.
        Misc::skipLine(in);
    }
    return in;
}

std::string PropertyList::getValueText() const { return std::string(); }

PropertyTypeId PropertyList::getTypeId() const { return listType; }

std::string PropertyList::getTypeData() const {
    std::ostringstream text;
    writePropertyType(text, elementType);
    return text.str();
}

Property* PropertyList::clone() const {
    // The copy is built with no element type and no items, so setElementType has nothing to drop.
    PropertyList* copy = new PropertyList(getName(), PropertyType());
    copy->setElementType(elementType);
    // addItem clones again, so the copy's items are separate from these.
    for (std::uint32_t i = 0; i < items.size(); ++i) copy->addItem(*items.get(i));
    return copy;
}

bool PropertyList::equals(const Property& other) const {
    const PropertyList* list = dynamic_cast<const PropertyList*>(&other);
    // Sizes are compared first so the loop never indexes past the shorter list.
    if (!list || list->elementType != elementType || list->items.size() != items.size()) return false;
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        if (!items.get(i)->equals(*list->items.get(i))) return false;
    }
    return true;
}

bool PropertyList::assign(const Property& other) {
    // Only a list whose descriptor equals this one's, element type included, is accepted; any
    // other returns false with the items unchanged.
    if (other.getType() != getType()) return false;
    const PropertyList* list = dynamic_cast<const PropertyList*>(&other);
    // This catches a class that reports the list type and equal typedata but is not a
    // PropertyList.
    if (!list) return false;
    // Assigning from itself returns before the clear, which would otherwise empty the source it
    // copies from.
    if (list == this) return true;
    items.clear();
    for (std::uint32_t i = 0; i < list->items.size(); ++i) addItem(*list->items.get(i));
    return true;
}

}  // namespace Property
}  // namespace Project
