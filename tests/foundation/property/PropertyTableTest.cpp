/*
 * Tests PropertyTable's bracketed text form: entries written in byte order of their keys, and
 * reads that skip to the first '<', match keys to stored properties, pass over unknown ones and
 * stop at the closing '>'. Also covers how set, addProperty, addClone and the typed adders fill
 * the table. TableValue is a property whose value is itself a table, checking that an inner '>'
 * closes only the inner table. A read fails at the first value that cannot be parsed, keeping what
 * it read before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/Vector2Property.h"

using namespace Project::Property;
using Project::Math::Angle;
using Project::Math::Vector2;

namespace {

// Writes the table with an optional base directory, which filename entries are written relative
// to.
std::string written(const PropertyTable& table, const std::string& base = std::string()) {
    std::ostringstream out;
    table.write(out, base);
    return out.str();
}

// Stores the property under its own name and hands the same pointer back, so the test can check
// what the table's read puts into it.
template <typename P>
std::shared_ptr<P> entry(PropertyTable& table, const std::shared_ptr<P>& property) {
    table.set(property->getName(), property);
    return property;
}

// Keys sort by byte, so uppercase Zed comes before at:; bools write as 1, strings in braces,
// vectors in parentheses and angles in degrees with a d prefix.
TEST(PropertyTable, WritesEntriesInByteOrderOfTheirNames) {
    PropertyTable table;
    table.addInt("b", 2);
    table.addBool("a", true);
    EXPECT_EQ("< a 1 b 2 >", written(table));

    PropertyTable mixed;
    mixed.addString("name:", "two words");
    mixed.addDouble("Zed", 0.5);
    mixed.addVector2("at:", Vector2(1.5, -2));
    mixed.addAngle("rot:", Angle::fromDegrees(90));
    EXPECT_EQ("< Zed 0.5 at: (1.5,-2) name: {two words} rot: d90 >", written(mixed));

    EXPECT_EQ("< >", written(PropertyTable()));
}

// c is not in the table and is passed over with its value; only b is recorded in the names read,
// and the word after the closing bracket stays in the stream.
TEST(PropertyTable, ReadsKnownNamesAndPassesOverUnknownOnes) {
    PropertyTable table;
    std::shared_ptr<IntProperty> b = entry(table, std::make_shared<IntProperty>("b", 0));
    std::istringstream in("< c 5 b 7 > after");
    PropertyTable::NameSet namesRead;
    ASSERT_TRUE(table.read(in, std::string(), &namesRead));
    EXPECT_EQ(7, b->getValue());
    EXPECT_EQ(1u, namesRead.size());
    EXPECT_TRUE(namesRead.contains("b"));
    std::string rest;
    in >> rest;
    EXPECT_EQ("after", rest);
}

// Braces around an unknown value are not honoured, so a '>' inside one closes the table and the
// known entries after it are never read.
TEST(PropertyTable, AWordInsideAnUnknownValueCanEndTheTable) {
    PropertyTable table;
    std::shared_ptr<IntProperty> b = entry(table, std::make_shared<IntProperty>("b", 0));
    std::shared_ptr<StringProperty> s = entry(table, std::make_shared<StringProperty>("s", "old"));
    std::istringstream in("< junk {x >} s new b 3 >");
    table.read(in, std::string());
    EXPECT_EQ("old", s->getValue());
    EXPECT_EQ(0, b->getValue());
    std::string rest;
    in >> rest;
    EXPECT_EQ("}", rest);  // the table ended at the '>' inside the unknown value
}

// Everything before the first '<' is skipped, across lines too, and the read stops right after the
// '>' even with no space before x.
TEST(PropertyTable, SkipsToTheFirstBracketAndLeavesWhatFollowsTheClosingOne) {
    PropertyTable table;
    std::shared_ptr<IntProperty> n = entry(table, std::make_shared<IntProperty>("n:", 0));
    std::istringstream in("header text\n  more < n: 4 >x tail");
    ASSERT_TRUE(table.read(in, std::string()));
    EXPECT_EQ(4, n->getValue());
    std::string rest;
    in >> rest;
    EXPECT_EQ("x", rest);
}

// With no '<' at all, the search for it uses up the whole text, leaving eof and fail set, and
// nothing is assigned.
TEST(PropertyTable, ATextWithoutABracketReadsNothing) {
    PropertyTable table;
    std::shared_ptr<IntProperty> n = entry(table, std::make_shared<IntProperty>("n", 1));
    std::istringstream in("n 5 >");
    table.read(in, std::string());
    EXPECT_EQ(1, n->getValue());
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(in.fail());
}

// maybe is not a bool, so the read returns false there: a keeps 1, b stays false and c is never
// read. Text that ends before a value or a closing bracket fails too, keeping the 9 already read.
TEST(PropertyTable, AFailedValueEndsTheReadKeepingWhatWasRead) {
    PropertyTable table;
    std::shared_ptr<IntProperty> a = entry(table, std::make_shared<IntProperty>("a", 0));
    std::shared_ptr<BoolProperty> b = entry(table, std::make_shared<BoolProperty>("b", false));
    std::shared_ptr<IntProperty> c = entry(table, std::make_shared<IntProperty>("c", 0));
    std::istringstream in("< a 1 b maybe c 3 >");
    EXPECT_FALSE(table.read(in, std::string()));
    EXPECT_EQ(1, a->getValue());
    EXPECT_FALSE(b->getValue());
    EXPECT_EQ(0, c->getValue());

    std::istringstream cut("< a 9 c");
    EXPECT_FALSE(table.read(cut, std::string()));
    EXPECT_EQ(9, a->getValue());
    EXPECT_EQ(0, c->getValue());
}

// No space is needed after '<' or before '>', and the last of repeated keys wins.
TEST(PropertyTable, EntriesMayComeInAnyOrderAndRepeat) {
    PropertyTable table;
    std::shared_ptr<IntProperty> a = entry(table, std::make_shared<IntProperty>("a", 0));
    std::shared_ptr<DoubleProperty> b = entry(table, std::make_shared<DoubleProperty>("b", 0));
    std::istringstream in("<b 2.5 a 1 a 4>");
    ASSERT_TRUE(table.read(in, std::string()));
    EXPECT_EQ(4, a->getValue());
    EXPECT_EQ(2.5, b->getValue());
}

// On write a filename is made relative to the base directory data/; on read the relative name is
// joined onto the base given then, levels, with a separator between.
TEST(PropertyTable, FileNamesGoThroughTheBaseDirectory) {
    PropertyTable table;
    table.addFilename("file:", "data/sprites/a.png");
    EXPECT_EQ("< file: {sprites/a.png} >", written(table, "data/"));

    PropertyTable reader;
    std::shared_ptr<FilenameProperty> file =
        entry(reader, std::make_shared<FilenameProperty>("file:", ""));
    std::istringstream in(written(table, "data/"));
    ASSERT_TRUE(reader.read(in, "levels"));
    EXPECT_EQ("levels/sprites/a.png", file->getFilename());
}

// set returns true only when it replaced an existing key; a null property is not stored and gives
// false.
TEST(PropertyTable, SetReplacesAndReportsWhetherItDid) {
    PropertyTable table;
    EXPECT_FALSE(table.set("x", std::make_shared<IntProperty>("x", 1)));
    EXPECT_TRUE(table.set("x", std::make_shared<IntProperty>("x", 2)));
    EXPECT_EQ("2", table.find("x")->getValueText());
    EXPECT_FALSE(table.set("y", std::shared_ptr<Property>()));
    EXPECT_EQ(nullptr, table.find("y"));
    EXPECT_EQ("< x 2 >", written(table));

    // A key need not be the property's own name.
    table.set("alias:", std::make_shared<IntProperty>("x", 3));
    EXPECT_EQ("< alias: 3 x 2 >", written(table));
}

// addProperty keys by the property's own name, so the later Speed replaces the first; an expired
// weak pointer adds nothing.
TEST(PropertyTable, AddPropertyKeepsTheLaterOfTwoNamesAndSkipsExpiredOnes) {
    PropertyTable table;
    std::shared_ptr<IntProperty> first = std::make_shared<IntProperty>("Speed", 1);
    std::shared_ptr<IntProperty> second = std::make_shared<IntProperty>("Speed", 2);
    table.addProperty(first);
    table.addProperty(second);
    EXPECT_EQ(second, table.find("Speed"));

    std::weak_ptr<Property> gone;
    {
        std::shared_ptr<Property> temporary = std::make_shared<IntProperty>("Gone", 1);
        gone = temporary;
    }
    table.addProperty(gone);
    EXPECT_EQ(nullptr, table.find("Gone"));
}

// addClone stores a copy: setting the original to 7 leaves the stored value at 4, with its type
// data kept.
TEST(PropertyTable, AddCloneStoresAnIndependentCopy) {
    PropertyTable table;
    IntProperty original("Count", "< max: 9 >", 4);
    table.addClone(original);
    original.setValue(7);
    std::shared_ptr<Property> stored = table.find("Count");
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ("4", stored->getValueText());
    EXPECT_EQ("< max: 9 >", stored->getTypeData());
}

// A property whose value is a table of its own, as transforms and colour
// packs are written.
class TableValue : public Property {
public:
    TableValue(const std::string& name)
        : Property(name),
          inner(std::make_shared<IntProperty>("inner:", 0)),
          label(std::make_shared<StringProperty>("label:", "")) {}
    std::ostream& write(std::ostream& out, const std::string& base) const override {
        return table().write(out, base);
    }
    // The temporary table shares the child pointers, so reading into it updates inner and label.
    std::istream& read(std::istream& in, const std::string& base) override {
        PropertyTable t = table();
        return t.read(in, base);
    }
    std::string getValueText() const override { return std::string(); }
    // Reports noType and refuses clone, compare and assign; only write and read are used by the
    // tests.
    PropertyTypeId getTypeId() const override { return noType; }
    Property* clone() const override { return nullptr; }
    bool equals(const Property&) const override { return false; }
    bool assign(const Property&) override { return false; }

    std::shared_ptr<IntProperty> inner;
    std::shared_ptr<StringProperty> label;

private:
    PropertyTable table() const {
        PropertyTable t;
        t.set("inner:", inner);
        t.set("label:", label);
        return t;
    }
};

// The label holds '>' inside braces and is written and read back intact, and after box: the outer
// read goes on to count: and leaves tail in the stream.
TEST(PropertyTable, NestedTablesWriteAndReadBack) {
    std::shared_ptr<TableValue> nested = std::make_shared<TableValue>("box:");
    nested->inner->setValue(5);
    nested->label->setValue("a > b");
    PropertyTable outer;
    outer.set("box:", nested);
    outer.addInt("count:", 2);
    outer.addInt("a:", 1);
    const std::string text = written(outer);
    EXPECT_EQ("< a: 1 box: < inner: 5 label: {a > b} > count: 2 >", text);

    PropertyTable reader;
    std::shared_ptr<TableValue> readNested = std::make_shared<TableValue>("box:");
    std::shared_ptr<IntProperty> count = std::make_shared<IntProperty>("count:", 0);
    std::shared_ptr<IntProperty> a = std::make_shared<IntProperty>("a:", 0);
    reader.set("box:", readNested);
    reader.set("count:", count);
    reader.set("a:", a);
    std::istringstream in(text + " tail");
    ASSERT_TRUE(reader.read(in, std::string()));
    EXPECT_EQ(5, readNested->inner->getValue());
    EXPECT_EQ("a > b", readNested->label->getValue());
    EXPECT_EQ(2, count->getValue());  // the inner '>' ended only the inner table
    EXPECT_EQ(1, a->getValue());
    std::string rest;
    in >> rest;
    EXPECT_EQ("tail", rest);
}

// Each typed adder makes a property of its own kind and replaces whatever the key held, of any
// kind; only the last, an angle, is written.
TEST(PropertyTable, TypedAddersMakeTheirClassesAndReplace) {
    PropertyTable table;
    table.addBool("k", true);
    EXPECT_EQ(boolType, table.find("k")->getTypeId());
    table.addInt("k", 1);
    EXPECT_EQ(intType, table.find("k")->getTypeId());
    table.addDouble("k", 1);
    EXPECT_EQ(doubleType, table.find("k")->getTypeId());
    table.addString("k", "x");
    EXPECT_EQ(stringType, table.find("k")->getTypeId());
    table.addFilename("k", "x");
    EXPECT_EQ(filenameType, table.find("k")->getTypeId());
    table.addVector2("k", Vector2());
    EXPECT_EQ(vector2Type, table.find("k")->getTypeId());
    table.addAngle("k", Angle());
    EXPECT_EQ(angleType, table.find("k")->getTypeId());
    EXPECT_EQ("k", table.find("k")->getName());
    EXPECT_EQ("< k d0 >", written(table));
}

}  // namespace
