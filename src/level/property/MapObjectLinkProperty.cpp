/*
 * Stores one link from a map object to another object's id plus a data string, together with the
 * link's configuration: the object type a link should reach and whether links carry data. That
 * configuration arrives as typedata text, which the constructor parses through a temporary
 * property table, and getTypeData gives it back in the same table form. The value itself is
 * written and read as a hex id followed by a braced string. A creator function lets the property
 * factory build this kind from its type id once registration has run.
 */
#include "level/property/MapObjectLinkProperty.h"

#include <cstdint>
#include <memory>
#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/StringProperty.h"

namespace Project {
namespace Property {

namespace {

// Entry names of the typedata table; the trailing colon is part of each key.
const char* const validTypeKey = "validType:";
const char* const hasLinkDataKey = "hasLinkData:";

}  // namespace

// Id -1 is the null link, so a default-constructed link points at nothing.
MapObjectLink::MapObjectLink() : objectId(-1), linkData() {}

MapObjectLink::MapObjectLink(int objectId, const std::string& linkData) : objectId(objectId), linkData(linkData) {}

MapObjectLinkProperty::MapObjectLinkProperty(const std::string& name, const std::string& typeData)
    : Property(name), link(), validType(), linkDataUsed(true) {
    applyTypeData(typeData);
}

void MapObjectLinkProperty::applyTypeData(const std::string& typeData) {
    // Empty typedata keeps the defaults the constructor set: any valid type, and links that use
    // data.
    if (typeData.empty()) return;
    std::shared_ptr<StringProperty> type = std::make_shared<StringProperty>(validTypeKey, std::string());
    std::shared_ptr<BoolProperty> used = std::make_shared<BoolProperty>(hasLinkDataKey, true);
    // Entries the text leaves out keep the values these two properties were created with, so only
    // keys present in the text change the result; the table reads into type and used, which are
    // copied out afterwards.
    PropertyTable table;
    table.set(validTypeKey, type);
    table.set(hasLinkDataKey, used);
    std::istringstream text(typeData);
    table.read(text, std::string());
    validType = type->getValue();
    linkDataUsed = used->getValue();
}

std::ostream& MapObjectLinkProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    // The id goes out through uint32_t so that the null link -1 prints as ffffffff instead of with
    // a sign; std::dec restores the base for whatever the stream writes next.
    out << std::hex << static_cast<std::uint32_t>(link.objectId) << std::dec << '\n';
    return Misc::writeBracedString(out, link.linkData);
}

std::istream& MapObjectLinkProperty::read(std::istream& in, const std::string& baseDirectory) {
    std::uint32_t id = 0;
    in >> std::hex >> id;
    // The base is reset to decimal even when the id failed to read, so later reads from the same
    // stream are not parsed as hex.
    in.setf(std::ios::dec, std::ios::basefield);
    std::string data;
    // On a failed id or braced string the old link stays; ffffffff read back turns into -1 through
    // the cast below, so the null link survives a round trip.
    if (!in || !Misc::readBracedString(in, data)) return in;
    link = MapObjectLink(static_cast<int>(id), data);
    return in;
}

std::string MapObjectLinkProperty::getValueText() const {
    std::ostringstream text;
    // Id 26 with data "in" gives "1a - in"; the null link with no data gives just "null".
    if (link.isNull()) {
        text << "null";
    } else {
        text << std::hex << static_cast<std::uint32_t>(link.objectId);
    }
    if (!link.linkData.empty()) text << " - " << link.linkData;
    return text.str();
}

PropertyTypeId MapObjectLinkProperty::getTypeId() const { return mapObjectLinkType; }

std::string MapObjectLinkProperty::getTypeData() const {
    // Both defaults give empty text, which applyTypeData skips, so a round trip keeps the
    // defaults.
    if (linkDataUsed && validType.empty()) return std::string();
    PropertyTable table;
    if (!linkDataUsed) table.addBool(hasLinkDataKey, false);
    if (!validType.empty()) table.addString(validTypeKey, validType);
    std::ostringstream text;
    table.write(text, std::string());
    return text.str();
}

Property* MapObjectLinkProperty::clone() const {
    // The copy is built with empty typedata so that no parsing runs; its fields are then copied
    // directly.
    MapObjectLinkProperty* copy = new MapObjectLinkProperty(getName(), std::string());
    copy->linkDataUsed = linkDataUsed;
    copy->validType = validType;
    copy->link = link;
    return copy;
}

bool MapObjectLinkProperty::equals(const Property& other) const {
    const MapObjectLinkProperty* p = dynamic_cast<const MapObjectLinkProperty*>(&other);
    // Link data is ignored, and a property of another kind is never equal.
    return p && p->link.objectId == link.objectId;
}

bool MapObjectLinkProperty::assign(const Property& other) {
    const MapObjectLinkProperty* p = dynamic_cast<const MapObjectLinkProperty*>(&other);
    // Only the link is taken; the valid type and the data flag stay this property's own.
    if (!p) return false;
    link = p->link;
    return true;
}

namespace {

std::shared_ptr<Property> makeLinkProperty(const std::string& name, const std::string& typeData) {
    return std::make_shared<MapObjectLinkProperty>(name, typeData);
}

}  // namespace

// makeLinkProperty has the creator signature the factory expects and forwards the name and
// typedata to the constructor.
void registerMapObjectLinkPropertyKind() { registerPropertyCreator(mapObjectLinkType, &makeLinkProperty); }

}  // namespace Property
}  // namespace Project
