#pragma once

// The link from one map object to another, as a property (mapObjectLinkType):
// the "receiver" list of a signal sender, a rail's targets, a teleporter's
// exit.
// Only levels link objects, so the kind lives with the level code, above the
// property core; it is a property like the others and lives in their
// namespace.

#include <istream>
#include <ostream>
#include <string>

#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A linked object's id and the link's data (for signals, the name of the
// input the link reaches). Id -1 links nothing.
struct MapObjectLink {
    MapObjectLink();
    MapObjectLink(int objectId, const std::string& linkData);

    bool isNull() const { return objectId == -1; }

    int objectId;
    std::string linkData;
};

// The typedata is a property table of "validType:" (the type linked objects
// should have; empty for any) and "hasLinkData:" (whether links carry data;
// true by default), holding only the entries that differ from their
// defaults: < hasLinkData: 0 validType: {Switch} >, or the empty text.
//
// Written as the id in lower-case hexadecimal taken as an unsigned 32-bit
// number (so no link is ffffffff), a line feed and the data as a braced
// string. Compares with and takes values from link properties only, and two
// links are equal when they link the same object, whatever their data.
class MapObjectLinkProperty : public Property {
public:
    // No link; then the typedata is applied.
    MapObjectLinkProperty(const std::string& name, const std::string& typeData);

    const MapObjectLink& getValue() const { return link; }
    void setValue(const MapObjectLink& value) { link = value; }
    const std::string& getValidType() const { return validType; }
    void setValidType(const std::string& type) { validType = type; }
    bool hasLinkData() const { return linkDataUsed; }
    void setHasLinkData(bool used) { linkDataUsed = used; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A link that cannot be read fails the stream.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    // "null", or the id in hexadecimal; then " - " and the data when there is any.
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    void applyTypeData(const std::string& typeData);

    MapObjectLink link;
    std::string validType;
    bool linkDataUsed;
};

// Adds the link kind to the property factory, so that descriptors naming
// "map_obj_link" make link properties (no link, configured by the typedata).
// Whatever reads such descriptors calls this first; calling it again changes
// nothing.
void registerMapObjectLinkPropertyKind();

}  // namespace Property
}  // namespace Project
