/*
 * Checks the mapping between property type ids and their text names, how a PropertyType keeps or
 * drops its typedata, and which descriptors compare equal. It also checks that a Property reports
 * its own descriptor and that isMapObjectLinkProperty recognises links and lists of links. The
 * helper stub lets link and list cases be built without their real property classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/IntProperty.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyType.h"

using namespace Project::Property;

namespace {

// The array order must match the id order: entry n is the name of id n, checked in both directions
// for ids 0 to 14.
TEST(PropertyType, NamesAndIdsMatchBothWays) {
    const char* names[] = {"int", "double", "bool", "enum", "string", "filename", "time", "vec2",
                           "transform2D", "color", "color_pack", "angle", "spatial_obj",
                           "map_obj_link", "list"};
    for (int id = 0; id < 15; ++id) {
        EXPECT_EQ(names[id], typeName(static_cast<PropertyTypeId>(id)));
        EXPECT_EQ(id, typeIdFromName(names[id]));
    }
    EXPECT_EQ("null", typeName(noType));
    // An id outside the table, such as -1, is named like noType.
    EXPECT_EQ("null", typeName(static_cast<PropertyTypeId>(-1)));
}

TEST(PropertyType, UnknownNamesGiveNoType) {
    // "float" is accepted as another name for the double type; the other names must match exactly,
    // with case and trailing spaces counting.
    EXPECT_EQ(doubleType, typeIdFromName("float"));
    EXPECT_EQ(noType, typeIdFromName(""));
    EXPECT_EQ(noType, typeIdFromName("Int"));
    EXPECT_EQ(noType, typeIdFromName("null"));
    EXPECT_EQ(noType, typeIdFromName("int "));
}

TEST(PropertyType, TypeDataIsKeptOnlyForTypesThatCarryIt) {
    // bool drops the given typedata, while string keeps its "singleLine" marker.
    EXPECT_EQ("", PropertyType(boolType, "x").getTypeData());
    EXPECT_EQ("singleLine", PropertyType(stringType, "singleLine").getTypeData());
    EXPECT_EQ("", PropertyType(noType, "x").getTypeData());
    EXPECT_EQ("", PropertyType(static_cast<PropertyTypeId>(99), "x").getTypeData());

    // Calling set with a new type id replaces the old typedata, and the new type's data is dropped
    // too when that type carries none.
    PropertyType type(intType, "< max: 5 >");
    type.set(vector2Type, "junk");
    EXPECT_EQ(vector2Type, type.getTypeId());
    EXPECT_EQ("", type.getTypeData());
}

TEST(PropertyType, OnlyEnumsCompareTheirTypeData) {
    // Enum typedata is compared as plain text, so a second space between choices makes the
    // descriptors differ.
    EXPECT_NE(PropertyType(enumType, "a b"), PropertyType(enumType, "a  b"));
    EXPECT_EQ(PropertyType(enumType, "a b"), PropertyType(enumType, "a b"));
    // Int limits and list element types are ignored by the comparison; only the type ids count.
    EXPECT_EQ(PropertyType(intType, "< max: 5 >"), PropertyType(intType, "< min: 0 >"));
    EXPECT_EQ(PropertyType(listType, "< type: {int} >"),
              PropertyType(listType, "< type: {vec2} >"));
    EXPECT_NE(PropertyType(intType, ""), PropertyType(doubleType, ""));
    // A default-built descriptor equals one built from noType with empty data.
    EXPECT_EQ(PropertyType(), PropertyType(noType, ""));
}

TEST(PropertyType, PropertyReportsItsDescriptor) {
    IntProperty limited("Count", "< min: 0 max: 10 >", 3);
    PropertyType type = limited.getType();
    EXPECT_EQ(intType, type.getTypeId());
    // The limit table comes back rewritten, here with max placed before min.
    EXPECT_EQ("< max: 10 min: 0 >", type.getTypeData());
}

// Stands in for the link and list properties, which only need a type id and
// (for lists) the element type written as their typedata.
class TypedStub : public Property {
public:
    // The stub's only meaningful answers are its type id and typedata: write and read leave the
    // streams alone, and equals and assign always report false.
    TypedStub(PropertyTypeId typeId, const std::string& typeData)
        : Property("stub"), typeId(typeId), typeData(typeData) {}
    std::ostream& write(std::ostream& out, const std::string&) const override { return out; }
    std::istream& read(std::istream& in, const std::string&) override { return in; }
    std::string getValueText() const override { return std::string(); }
    PropertyTypeId getTypeId() const override { return typeId; }
    std::string getTypeData() const override { return typeData; }
    Property* clone() const override { return new TypedStub(typeId, typeData); }
    bool equals(const Property&) const override { return false; }
    bool assign(const Property&) override { return false; }

private:
    PropertyTypeId typeId;
    std::string typeData;
};

TEST(PropertyType, MapObjectLinksAndListsOfThemAreRecognised) {
    EXPECT_TRUE(isMapObjectLinkProperty(TypedStub(mapObjectLinkType, "")));
    // A list counts when the type entry of its typedata is map_obj_link, even with a nested
    // typedata entry after it.
    EXPECT_TRUE(isMapObjectLinkProperty(TypedStub(listType, "< type: {map_obj_link} >")));
    EXPECT_TRUE(isMapObjectLinkProperty(
        TypedStub(listType, "< type: {map_obj_link} typedata: {< validType: {Switch} >} >")));
    EXPECT_FALSE(isMapObjectLinkProperty(TypedStub(listType, "< type: {vec2} >")));
    // A list with empty typedata, or a string whose text merely reads map_obj_link, does not
    // count.
    EXPECT_FALSE(isMapObjectLinkProperty(TypedStub(listType, "")));
    EXPECT_FALSE(isMapObjectLinkProperty(TypedStub(stringType, "map_obj_link")));
    EXPECT_FALSE(isMapObjectLinkProperty(IntProperty("Target", 13)));
}

TEST(PropertyType, NotEqualsNegatesEquals) {
    IntProperty a("a", 4);
    IntProperty b("b", 4);
    IntProperty c("c", 5);
    // Properties with different names but the same value compare equal, and notEquals must give
    // the opposite answer.
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.notEquals(b));
    EXPECT_TRUE(a.notEquals(c));
}

}  // namespace
