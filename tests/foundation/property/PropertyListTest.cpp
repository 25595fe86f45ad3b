/*
 * Tests PropertyList, a property holding items of one element type, and its two text forms: inside
 * a PropertyTable each item is written under the list's key, while on its own a list writes a
 * count and then one braced name and value per line. A table read replaces the items of each list
 * the text names; a standalone read replaces all items and fails when the text runs out or nesting
 * goes too deep. Also covers the PropertyType text form and the typed adders of PropertyTable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/PropertyTypeText.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/Vector2Property.h"

using namespace Project::Property;
using Project::Math::Vector2;

namespace {

// Shared element types: vectors, and ints with empty type data and so no limits.
const PropertyType vec2Type(vector2Type, "");
const PropertyType intTypeNoLimits(intType, "");

std::string written(const PropertyTable& table) {
    std::ostringstream out;
    table.write(out, std::string());
    return out.str();
}

std::string written(const PropertyType& type) {
    std::ostringstream out;
    writePropertyType(out, type);
    return out.str();
}

// Fetches item i as a vector property; (-99,-99) stands for the case where getItemAs gives no
// item, so that shows up as a failed comparison.
Vector2 pointAt(const PropertyList& list, std::uint32_t i) {
    std::shared_ptr<Vector2Property> item = list.getItemAs<Vector2Property>(i);
    return item ? item->getValue() : Vector2(-99, -99);
}

// The list is stored under point:, and the table writes point: before each item instead of one
// entry; the items' empty names are not written.
TEST(PropertyList, IsWrittenInATableOnceUnderItsNamePerItemAndReadBack) {
    std::shared_ptr<PropertyList> points = std::make_shared<PropertyList>("point:", vec2Type);
    points->addItem(Vector2Property("", Vector2(0, 0)));
    points->addItem(Vector2Property("", Vector2(1, 2)));
    PropertyTable table;
    table.set("point:", points);
    table.addString("shape:", "line");
    const std::string text = written(table);
    EXPECT_EQ("< point: (0,0) point: (1,2) shape: {line} >", text);

    std::shared_ptr<PropertyList> readPoints = std::make_shared<PropertyList>("point:", vec2Type);
    std::shared_ptr<StringProperty> readShape = std::make_shared<StringProperty>("shape:", "");
    PropertyTable reader;
    reader.set("point:", readPoints);
    reader.set("shape:", readShape);
    std::istringstream in(text);
    PropertyTable::NameSet names;
    // NameSet records each key the read met, including the list's key.
    ASSERT_TRUE(reader.read(in, std::string(), &names));
    ASSERT_EQ(2u, readPoints->count());
    EXPECT_EQ(Vector2(0, 0), pointAt(*readPoints, 0));
    EXPECT_EQ(Vector2(1, 2), pointAt(*readPoints, 1));
    EXPECT_EQ("line", readShape->getValue());
    EXPECT_TRUE(names.contains("point:"));

    // An empty list writes nothing at all.
    points->clear();
    EXPECT_EQ("< shape: {line} >", written(table));
}

// The first a in the text clears the list and later ones append, so 0,1,2 become 7,8; list b is
// never named and keeps its three items.
TEST(PropertyList, ATableReadReplacesTheItemsOfListsItNamesAndKeepsTheOthers) {
    std::shared_ptr<PropertyList> named = std::make_shared<PropertyList>("a", intTypeNoLimits);
    std::shared_ptr<PropertyList> untouched = std::make_shared<PropertyList>("b", intTypeNoLimits);
    for (int i = 0; i < 3; ++i) {
        named->addItem(IntProperty("", i));
        untouched->addItem(IntProperty("", i));
    }
    PropertyTable table;
    table.set("a", named);
    table.set("b", untouched);
    std::istringstream in("< a 7 a 8 >");
    table.read(in, std::string());
    ASSERT_EQ(2u, named->count());
    EXPECT_EQ(7, named->getItemAs<IntProperty>(0)->getValue());
    EXPECT_EQ(8, named->getItemAs<IntProperty>(1)->getValue());
    EXPECT_EQ(3u, untouched->count());

    // A second read starts the list afresh again.
    std::istringstream again("< a 9 >");
    // Another read that names a clears it again before adding 9.
    table.read(again, std::string());
    ASSERT_EQ(1u, named->count());
    EXPECT_EQ(9, named->getItemAs<IntProperty>(0)->getValue());
}

// x is not an int, so the read fails there, that item is not added, and z after it is never
// reached: one item is kept and z stays 0.
TEST(PropertyList, AnItemThatCannotBeReadEndsTheTableAndIsNotAdded) {
    std::shared_ptr<PropertyList> numbers = std::make_shared<PropertyList>("n", intTypeNoLimits);
    std::shared_ptr<IntProperty> after = std::make_shared<IntProperty>("z", 0);
    PropertyTable table;
    table.set("n", numbers);
    table.set("z", after);
    std::istringstream in("< n 1 n x z 5 >");
    table.read(in, std::string());
    EXPECT_TRUE(in.fail());
    ASSERT_EQ(1u, numbers->count());
    EXPECT_EQ(0, after->getValue());
}

// addItem refuses an item of another kind; assigning from another list succeeds even with doubles
// but leaves ints with no items, and assigning from a non-list fails.
TEST(PropertyList, TakesOnlyItemsOfItsElementType) {
    PropertyList ints("ints", intTypeNoLimits);
    EXPECT_FALSE(ints.addItem(DoubleProperty("", 1.5)));
    EXPECT_TRUE(ints.addItem(IntProperty("", 4)));
    EXPECT_EQ(1u, ints.count());

    PropertyList doubles("doubles", PropertyType(doubleType, ""));
    doubles.addItem(DoubleProperty("", 1.5));
    EXPECT_TRUE(ints.assign(doubles));
    EXPECT_EQ(0u, ints.count());
    EXPECT_FALSE(ints.assign(IntProperty("", 1)));

    // A new element type drops the items, the same one keeps them.
    doubles.setElementType(PropertyType(doubleType, "< max: 3 >"));
    EXPECT_EQ(1u, doubles.count());
    doubles.setElementType(intTypeNoLimits);
    EXPECT_EQ(0u, doubles.count());
}

// Equality fails on a different count and on a different value at the same index.
TEST(PropertyList, ClonesAndComparesItemByItem) {
    PropertyList list("l", intTypeNoLimits);
    list.addItem(IntProperty("x", 1));
    list.addItem(IntProperty("y", 2));
    std::unique_ptr<Property> copy(list.clone());
    EXPECT_TRUE(list.equals(*copy));
    EXPECT_EQ("l", copy->getName());

    PropertyList shorter("l", intTypeNoLimits);
    shorter.addItem(IntProperty("x", 1));
    EXPECT_FALSE(list.equals(shorter));
    shorter.addItem(IntProperty("y", 3));
    EXPECT_FALSE(list.equals(shorter));

    // Item names do not matter, values do; the clone is independent.
    static_cast<PropertyList&>(*copy).getItemAs<IntProperty>(1)->setValue(5);
    EXPECT_EQ(2, list.getItemAs<IntProperty>(1)->getValue());
    // A list has no value text; its type data names the element type as < type: {int} >.
    EXPECT_EQ("", list.getValueText());
    EXPECT_EQ("< type: {int} >", list.getTypeData());
}

// Standalone form: the item count on its own line, then each item's name in braces and its value,
// each followed by a newline; the braces let a name hold spaces. Reading drops the old item and
// takes names from the text.
TEST(PropertyList, StandaloneFormRoundTrips) {
    PropertyList list("angles", PropertyType(angleType, ""));
    list.addItem(AngleProperty("first one", Project::Math::Angle::fromDegrees(90)));
    list.addItem(AngleProperty("b", Project::Math::Angle::fromDegrees(45)));
    std::ostringstream out;
    list.write(out, std::string());
    EXPECT_EQ("2\n{first one} d90\n{b} d45\n", out.str());

    PropertyList copy("angles", PropertyType(angleType, ""));
    copy.addItem(AngleProperty("old", Project::Math::Angle()));
    std::istringstream in(out.str());
    ASSERT_TRUE(copy.read(in, std::string()));
    ASSERT_EQ(2u, copy.count());
    EXPECT_EQ("first one", copy.getItem(0)->getName());
    EXPECT_TRUE(list.equals(copy));
}

// The leading count is not trusted: 4000000000 asks for far more than the two items present, so
// the read stops when the text runs out, keeping two items with the stream failed.
TEST(PropertyList, StandaloneReadIsBoundedByTheTextNotTheCount) {
    PropertyList list("n", intTypeNoLimits);
    std::istringstream in("4000000000\n{a} 1\n{b} 2\n");
    list.read(in, std::string());
    EXPECT_EQ(2u, list.count());
    EXPECT_TRUE(in.fail());

    // A list without element type takes nothing but still ends with the text.
    PropertyList untyped("u", PropertyType());
    std::istringstream items("2147483647\n{a} 1\n{b} 2\n");
    untyped.read(items, std::string());
    EXPECT_EQ(0u, untyped.count());
}

// Type data nests 40 list levels over an int, and the text gives each level a count of 1 and a
// name; the read fails rather than descending through every level.
TEST(PropertyList, DeeplyNestedListsStopReadingInsteadOfRecursingOn) {
    // A list whose element type is a list whose element type is a list ...
    std::string typeData = "< type: {int} >";
    // Each pass wraps the previous type data as a list whose elements are of that type.
    for (int i = 0; i < 40; ++i) typeData = "< type: {list} typedata: {" + typeData + "} >";
    PropertyList outer("deep", typeData);
    std::string text;
    for (int i = 0; i < 41; ++i) text += "1\n{x} ";
    text += "5\n";
    std::istringstream in(text);
    outer.read(in, std::string());
    EXPECT_TRUE(in.fail());
}

// Type data is written only when it is not empty and the type keeps it: bool's x is dropped, and
// int with empty data writes just the type. Reading back restores id and type data; text with no
// type: key gives noType.
TEST(PropertyTypeText, WritesTypedataOnlyWhereItCounts) {
    EXPECT_EQ("< type: {bool} >", written(PropertyType(boolType, "x")));
    EXPECT_EQ("< type: {int} >", written(PropertyType(intType, "")));
    const PropertyType limited(intType, "< max: 10 min: 0 >");
    const std::string text = written(limited);
    EXPECT_EQ("< type: {int} typedata: {< max: 10 min: 0 >} >", text);

    PropertyType back;
    std::istringstream in(text);
    readPropertyType(in, back);
    EXPECT_EQ(intType, back.getTypeId());
    EXPECT_EQ("< max: 10 min: 0 >", back.getTypeData());

    std::istringstream missing("< typedata: {abc} >");
    readPropertyType(missing, back);
    EXPECT_EQ(noType, back.getTypeId());
}

// Typed adders store one property per key, and a second addInt under n replaces the first; a
// transform writes as a nested table holding its translation, and an empty pack as < >.
TEST(PropertyTable, TypedAddersStoreTheirValueUnderTheName) {
    PropertyTable table;
    Project::Math::Transform2D moved;
    moved.setTranslation(Vector2(10, 20));
    table.addTransform2D("at:", moved);
    table.addColor("tint:", Project::OpenGL::Color(1.0f, 0.0f, 0.0f, 1.0f));
    table.addColorPack("pack:", Project::OpenGL::ColorPack());
    table.addInt("n", 1);
    table.addInt("n", 2);  // replaces
    EXPECT_EQ("< at: < trans: (10,20) > n 2 pack: < > tint: #ff0000ff >",
              written(table));
}

}  // namespace
