/*
 * Tests the free functions that read one named property of a map object into a plain C++ value,
 * and the one that copies a map object's property into a property object of the same name. The
 * fixture reads a profile that declares a Gadget type with one property of each kind plus a link,
 * then reads a level holding object 7 of that type and keeps it for every test. Each reader
 * returns true and writes its output only when the name is declared and the property's class suits
 * the reader; otherwise the caller's value stands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/StringProperty.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project;
using namespace Project::TWMap;
using Math::Vector2;

namespace {

// Each property gives its type in angle brackets, enum choices in typedata, and then its default
// value.
const char* const profileText =
    "type: {Gadget} "
    "property: {Count} < type: {int} > 0 "
    "property: {Speed} < type: {double} > 1.5 "
    "property: {Active} < type: {bool} > 0 "
    "property: {Mode} < type: {enum} typedata: {slow fast turbo} > slow "
    "property: {Label} < type: {string} > {none} "
    "property: {Script} < type: {filename} > {} "
    "property: {Offset} < type: {vec2} > (0,0) "
    "property: {Delay} < type: {time} > m0 "
    "end";

// numProps counts the eight value lines that follow, Target's included, whose value and the next
// line {Toggle} together make one link; Script has no line, so it keeps the profile's default.
const char* const levelText =
    "type: {Gadget}\n"
    "obj: 7 < numProps: 8 origin: (10,20) >\n"
    "\t{Count} 42\n"
    "\t{Speed} 0.25\n"
    "\t{Active} 1\n"
    "\t{Mode} turbo\n"
    "\t{Label} {two words}\n"
    "\t{Offset} (3,-4)\n"
    "\t{Delay} m250\n"
    "\t{Target} 1f\n{Toggle}\n";

class MapObjectReaders : public ::testing::Test {
protected:
    // The comma expression reads the profile before data is built from it, which works only
    // because profile is declared before data.
    MapObjectReaders() : profile(std::make_shared<Map::MapProfile>()), data((readProfile(*profile), profile)) {
        std::istringstream in(levelText);
        data.read(in, "");
        // Null if the level did not yield object 7, so each test asserts it first.
        object = data.getObject(7);
    }

    // The link property is declared in code, so that the readers are tested
    // apart from how profiles make link properties.
    static void readProfile(Map::MapProfile& target) {
        std::istringstream in(profileText);
        target.read(in, "");
        target.findType("Gadget")->addProperty(Property::MapObjectLinkProperty("Target", ""));
    }

    std::shared_ptr<Map::MapProfile> profile;
    Map::MapData data;
    std::shared_ptr<Map::MapObject> object;
};

TEST_F(MapObjectReaders, ReadEachTypeFromTheMapObject) {
    ASSERT_TRUE(object);
    int count = 0;
    double speed = 0;
    bool active = false;
    std::string label;
    Vector2 offset;
    Timing::Time delay;
    Property::MapObjectLink link;
    EXPECT_TRUE(readMapObjectInt(*object, "Count", count));
    EXPECT_EQ(count, 42);
    EXPECT_TRUE(readMapObjectDouble(*object, "Speed", speed));
    // 0.25 comes from the level, not the profile's default of 1.5.
    EXPECT_EQ(speed, 0.25);
    EXPECT_TRUE(readMapObjectBool(*object, "Active", active));
    EXPECT_TRUE(active);
    EXPECT_TRUE(readMapObjectString(*object, "Label", label));
    EXPECT_EQ(label, "two words");
    EXPECT_TRUE(readMapObjectVector2(*object, "Offset", offset));
    EXPECT_EQ(offset, Vector2(3, -4));
    EXPECT_TRUE(readMapObjectTime(*object, "Delay", delay));
    EXPECT_EQ(delay.getMilliseconds(), 250);
    EXPECT_TRUE(readMapObjectLink(*object, "Target", link));
    // The id text 1f is read as hexadecimal, giving 31.
    EXPECT_EQ(link.objectId, 0x1f);
    EXPECT_EQ(link.linkData, "Toggle");
}

// An enum reads as its index through the int reader and as its choice
// through the string reader; the string reader gives any other property's
// value text; the int reader refuses a double.
TEST_F(MapObjectReaders, ConversionsBetweenReaders) {
    ASSERT_TRUE(object);
    int mode = -1;
    EXPECT_TRUE(readMapObjectInt(*object, "Mode", mode));
    // The choices slow, fast and turbo count from 0, so turbo is 2.
    EXPECT_EQ(mode, 2);
    std::string text;
    EXPECT_TRUE(readMapObjectString(*object, "Mode", text));
    EXPECT_EQ(text, "turbo");
    EXPECT_TRUE(readMapObjectString(*object, "Speed", text));
    EXPECT_EQ(text, object->findProperty("Speed")->getValueText());
    int notInt = 9;
    EXPECT_FALSE(readMapObjectInt(*object, "Speed", notInt));
    EXPECT_EQ(notInt, 9);
}

// A name the type does not declare, or a property of another class than the
// reader's, leaves the caller's default standing.
TEST_F(MapObjectReaders, MissingOrMismatchedPropertyKeepsTheDefault) {
    ASSERT_TRUE(object);
    double speed = 7;
    EXPECT_FALSE(readMapObjectDouble(*object, "Velocity", speed));
    // Count is declared but is an int property, so the double reader refuses it just as it refuses
    // the undeclared Velocity.
    EXPECT_FALSE(readMapObjectDouble(*object, "Count", speed));
    EXPECT_EQ(speed, 7);
    bool flag = true;
    EXPECT_FALSE(readMapObjectBool(*object, "Label", flag));
    EXPECT_TRUE(flag);
    Vector2 point(1, 1);
    EXPECT_FALSE(readMapObjectVector2(*object, "speed", point));
    EXPECT_EQ(point, Vector2(1, 1));
    Property::MapObjectLink link(5, "keep");
    EXPECT_FALSE(readMapObjectLink(*object, "Label", link));
    EXPECT_EQ(link.objectId, 5);
    std::string script = "unchanged";
    // With no line in the level, the profile's empty default is read, and the read still succeeds.
    EXPECT_TRUE(readMapObjectString(*object, "Script", script));
    EXPECT_EQ(script, "");
}

TEST_F(MapObjectReaders, AssignTakesTheValueWhenTheTypesFit) {
    ASSERT_TRUE(object);
    Property::DoubleProperty speed("Speed", "", 0.0);
    EXPECT_TRUE(assignMapObjectProperty(*object, speed));
    // The match is by name and by property class, so this double takes the level's 0.25.
    EXPECT_EQ(speed.getValue(), 0.25);

    Property::DoubleProperty missing("Acceleration", "", 3.0);
    EXPECT_FALSE(assignMapObjectProperty(*object, missing));
    EXPECT_EQ(missing.getValue(), 3.0);

    Property::IntProperty label("Label", "", 5);
    // Label is a string property, so an int property of that name keeps its 5.
    EXPECT_FALSE(assignMapObjectProperty(*object, label));
    EXPECT_EQ(label.getValue(), 5);
}

}  // namespace
