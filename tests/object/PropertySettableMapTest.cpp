/*
 * Checks that a property-settable map sets its registered properties by name in any letter case
 * from text settings, each property type converting the text in its own way. The Settable helper
 * registers six properties of different types in its constructor and records every name its
 * propertyChanged hook receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/setting/SettingHandle.h"
#include "object/PropertySettableMap.h"

using namespace Project;
using Setting::SettingHandle;
using Setting::SettingValue;

namespace {

// Records the properties its hook hears of.
class Settable : public TWObject::PropertySettableMap {
public:
    Settable() {
        addProperty(count);
        addProperty(speed);
        addProperty(mode);
        addProperty(label);
        addProperty(file);
        addProperty(delay);
    }
    void propertyChanged(Property::Property& property) override { changed.push_back(property.getName()); }

    // Count is limited to the range 0 to 10 and starts at 5.
    std::shared_ptr<Property::IntProperty> count = std::make_shared<Property::IntProperty>("Count", "< min: 0 max: 10 >", 5);
    std::shared_ptr<Property::DoubleProperty> speed = std::make_shared<Property::DoubleProperty>("SpeedFactor", 1.0);
    std::shared_ptr<Property::EnumProperty> mode = std::make_shared<Property::EnumProperty>("Mode", "slow fast", 0);
    std::shared_ptr<Property::StringProperty> label =
        std::make_shared<Property::StringProperty>("Label", Property::StringProperty::singleLine, "");
    std::shared_ptr<Property::FilenameProperty> file = std::make_shared<Property::FilenameProperty>("File", "");
    std::shared_ptr<Property::TimeProperty> delay = std::make_shared<Property::TimeProperty>("Delay", Timing::Time(0));
    std::vector<std::string> changed;
};

// Wraps a string as a setting value, so every set below goes through text conversion.
SettingHandle text(const std::string& value) { return SettingHandle(SettingValue(value)); }

TEST(PropertySettableMap, SetsByNameInAnyCaseAsEachTypeReadsIt) {
    Settable object;
    object.setProperty("speedfactor", text("2.5"));
    // Both spellings reach the same property; the last value set, 3, wins.
    object.setProperty("SPEEDFACTOR", text("3"));
    EXPECT_EQ(3.0, object.speed->getValue());

    // Ints take the value's int, truncated and clamped to the limits.
    const std::pair<const char*, int> counts[] = {{"15", 10}, {"2.7", 2}, {"-3", 0}, {"none", 0}};
    // Order matters for the last case: after "-3" the count is already 0, so "none" ends at 0
    // whether it reads as zero or is ignored.
    for (const auto& c : counts) {
        object.setProperty("count", text(c.first));
        EXPECT_EQ(c.second, object.count->getValue()) << c.first;
    }

    object.setProperty("mode", text("fast"));
    EXPECT_EQ("fast", object.mode->getChoice());
    // A choice the enum does not list leaves the current choice unchanged.
    object.setProperty("mode", text("sideways"));
    EXPECT_EQ("fast", object.mode->getChoice());

    // The single-line string drops the newline rather than keeping the text after it.
    object.setProperty("label", text("two\nlines"));
    EXPECT_EQ("twolines", object.label->getValue());
    // The filename drops the parentheses and the question mark.
    object.setProperty("file", text("a(b)?.png"));
    EXPECT_EQ("ab.png", object.file->getFilename());
    // Other kinds read the text in their own form.
    object.setProperty("delay", text("s1.5"));
    EXPECT_EQ(1500, object.delay->getValue().getMilliseconds());
    // Text that does not read as a time leaves the delay at 1500 ms.
    object.setProperty("delay", text("soon"));
    EXPECT_EQ(1500, object.delay->getValue().getMilliseconds());

    // The hook hears of every setting of a registered name, even one that
    // changed nothing; unknown names reach nothing.
    object.changed.clear();
    object.setProperty("Mode", text("sideways"));
    object.setProperty("Colour", text("red"));
    EXPECT_EQ(std::vector<std::string>{"Mode"}, object.changed);

    // Adding a name that differs from Count only in case is refused, as is a null property.
    EXPECT_FALSE(object.addProperty(std::make_shared<Property::IntProperty>("COUNT", 1)));
    EXPECT_FALSE(object.addProperty(nullptr));
    // Lookup ignores case and returns the very pointer that was registered.
    EXPECT_EQ(object.count, object.findSettableProperty("cOuNt"));
}

}  // namespace
