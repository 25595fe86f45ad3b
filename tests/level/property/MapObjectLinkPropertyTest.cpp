/*
 * Checks how a map object link property is written, shown, read back, compared, assigned,
 * described by its type data and cloned, and that the property factory can make every type once
 * the shape and link kinds are registered. The helpers turn a property into the text its write
 * produces and build a link property that holds a given object id and data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/PropertyType.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project::Property;

namespace {

// Captures the whole written form as one string, so text forms can be compared directly.
std::string written(const Property& property) {
    std::ostringstream out;
    property.write(out, "");
    return out.str();
}

// Uses empty type data, so the property keeps its defaults; only the value is set.
MapObjectLinkProperty linkTo(int id, const std::string& data) {
    MapObjectLinkProperty link("Target", "");
    link.setValue(MapObjectLink(id, data));
    return link;
}

}  // namespace

TEST(MapObjectLinkProperty, WritesHexadecimalIdsAndBracedData) {
    const struct {
        int id;
        const char* data;
        const char* text;
        const char* shown;
    } cases[] = {
        {26, "A1", "1a\n{A1}", "1a - A1"},
        {-1, "", "ffffffff\n{}", "null"},
        {-1, "toggle", "ffffffff\n{toggle}", "null - toggle"},
        {255, "", "ff\n{}", "ff"},
        {7, "two words", "7\n{two words}", "7 - two words"},
    };
    for (const auto& c : cases) {
        MapObjectLinkProperty link = linkTo(c.id, c.data);
        EXPECT_EQ(c.text, written(link));
        EXPECT_EQ(c.shown, link.getValueText());
        MapObjectLinkProperty back("Target", "");
        // The trailing " 12" checks that read consumes only the link and leaves the stream in
        // decimal; if hex were left set, 12 would read as 18.
        std::istringstream in(written(link) + " 12");
        back.read(in, "");
        EXPECT_EQ(c.id, back.getValue().objectId);
        EXPECT_EQ(c.data, back.getValue().linkData);
        // The stream reads decimal numbers again afterwards.
        int after = 0;
        in >> after;
        EXPECT_EQ(12, after);
    }
}

TEST(MapObjectLinkProperty, AnUnreadableLinkFailsAndKeepsTheValue) {
    MapObjectLinkProperty link = linkTo(3, "x");
    // "zz" is not a hex number, so the read fails before the braced data and the old value of 3
    // stays.
    std::istringstream in("zz {y}");
    link.read(in, "");
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(3, link.getValue().objectId);
}

TEST(MapObjectLinkProperty, LinksToTheSameObjectAreEqual) {
    // Equality looks only at the object id: "on" and "off" links to object 4 compare equal.
    EXPECT_TRUE(linkTo(4, "on").equals(linkTo(4, "off")));
    EXPECT_FALSE(linkTo(4, "on").equals(linkTo(5, "on")));
    MapObjectLinkProperty target = linkTo(1, "");
    // Assign copies both the id and the link data, as the next two checks show.
    EXPECT_TRUE(target.assign(linkTo(9, "set")));
    EXPECT_EQ(9, target.getValue().objectId);
    EXPECT_EQ("set", target.getValue().linkData);
    DoubleProperty number("N", 9.0);
    EXPECT_FALSE(target.equals(number));
    // A property of another type is neither equal nor assignable, in either direction.
    EXPECT_FALSE(target.assign(number));
    EXPECT_FALSE(number.assign(target));
}

TEST(MapObjectLinkProperty, TypeDataHoldsOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ("", MapObjectLinkProperty("L", "").getTypeData());
    EXPECT_EQ("< hasLinkData: 0 >", MapObjectLinkProperty("L", "< hasLinkData: 0 >").getTypeData());
    MapObjectLinkProperty restricted("L", "< validType: {Switch} hasLinkData: 0 >");
    EXPECT_EQ("Switch", restricted.getValidType());
    EXPECT_FALSE(restricted.hasLinkData());
    // Entries come out in a fixed order, hasLinkData before validType, whatever order the input
    // gave.
    EXPECT_EQ("< hasLinkData: 0 validType: {Switch} >", restricted.getTypeData());

    restricted.setValue(MapObjectLink(2, "d"));
    std::unique_ptr<Property> copy(restricted.clone());
    EXPECT_EQ("L", copy->getName());
    EXPECT_EQ(restricted.getTypeData(), copy->getTypeData());
    EXPECT_EQ(written(restricted), written(*copy));
    EXPECT_EQ(mapObjectLinkType, copy->getTypeId());
    EXPECT_TRUE(isMapObjectLinkProperty(*copy));
}

// With the kinds of the geometry and level code added, every type a map
// profile can name is made.
TEST(PropertyFactory, MakesEveryTypeOnceTheLevelsKindsAreRegistered) {
    registerShapePropertyKind();
    registerMapObjectLinkPropertyKind();
    // Walks every id code from 0 up to listType, after the two registrations above.
    for (int code = 0; code <= listType; ++code) {
        const PropertyTypeId id = static_cast<PropertyTypeId>(code);
        std::shared_ptr<Property> made = createProperty(PropertyType(id, ""), "name");
        ASSERT_TRUE(made) << typeName(id);
        EXPECT_EQ(id, made->getTypeId()) << typeName(id);
        EXPECT_EQ("name", made->getName());
    }
    std::shared_ptr<MapObjectLinkProperty> link = std::dynamic_pointer_cast<MapObjectLinkProperty>(
        createProperty(PropertyType(mapObjectLinkType, "< validType: {Switch} >"), "Target"));
    ASSERT_TRUE(link);
    EXPECT_EQ("Switch", link->getValidType());
    // A freshly made link holds the null link.
    EXPECT_TRUE(link->getValue().isNull());
}
