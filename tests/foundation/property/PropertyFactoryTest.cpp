/*
 * Tests createProperty and registerPropertyCreator, which turn a property type id plus its type
 * data into a new named property. Ids from 0 to listType are made without registration except
 * spatialObjectType and mapObjectLinkType, which are made only while a creator is registered for
 * them. noType and negative ids are refused by both functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/property/AngleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/StringProperty.h"

using namespace Project::Property;

namespace {

// Nothing is registered first: the kinds of the property code itself must be
// there for the resources and settings read before any other layer runs.
TEST(PropertyFactory, MakesThisLayersKindsWithTheirDefaults) {
    // Walks every id code from 0 to listType, skipping the two ids that need a registered creator,
    // and expects each made property to carry that id and the given name; typeName labels any
    // failure.
    for (int code = 0; code <= listType; ++code) {
        const PropertyTypeId id = static_cast<PropertyTypeId>(code);
        if (id == spatialObjectType || id == mapObjectLinkType) continue;
        std::shared_ptr<Property> made = createProperty(PropertyType(id, ""), "name");
        ASSERT_TRUE(made) << typeName(id);
        EXPECT_EQ(id, made->getTypeId()) << typeName(id);
        EXPECT_EQ("name", made->getName());
    }
    // noType and a negative id make nothing.
    EXPECT_FALSE(createProperty(PropertyType(noType, ""), "x"));
    EXPECT_FALSE(createProperty(PropertyType(static_cast<PropertyTypeId>(-1), ""), "x"));

    // Empty type data gives default values, such as a zero angle.
    std::shared_ptr<AngleProperty> angle =
        std::dynamic_pointer_cast<AngleProperty>(createProperty(PropertyType(angleType, ""), "a"));
    ASSERT_TRUE(angle);
    EXPECT_EQ(0.0, angle->getValue().radians());

    // The typedata configures what is made.
    std::shared_ptr<IntProperty> limited = std::dynamic_pointer_cast<IntProperty>(
        createProperty(PropertyType(intType, "< min: 3 max: 10 >"), "i"));
    ASSERT_TRUE(limited);
    EXPECT_EQ(3, limited->getValue());
    // A list's type data names its element type in braces, so {vec2} gives vector2Type elements.
    std::shared_ptr<PropertyList> list = std::dynamic_pointer_cast<PropertyList>(
        createProperty(PropertyType(listType, "< type: {vec2} >"), "l"));
    ASSERT_TRUE(list);
    EXPECT_EQ(vector2Type, list->getElementType().getTypeId());
}

// Creator for the registration test: returns a string property whose value echoes the type data it
// got, so the test can see createProperty pass both name and type data through.
std::shared_ptr<Property> makeStandIn(const std::string& name, const std::string& typeData) {
    return std::make_shared<StringProperty>(name, "made for " + typeData);
}

// A higher layer's kind is made only while it is registered; ids the files
// cannot hold are refused.
TEST(PropertyFactory, RegisteredKindsAreMadeUntilRemoved) {
    // While nothing is registered, this id makes nothing even though it is a valid id.
    const PropertyType link(mapObjectLinkType, "< hasLinkData: 0 >");
    EXPECT_FALSE(createProperty(link, "Target"));

    ASSERT_TRUE(registerPropertyCreator(mapObjectLinkType, &makeStandIn));
    std::shared_ptr<StringProperty> made = std::dynamic_pointer_cast<StringProperty>(createProperty(link, "Target"));
    ASSERT_TRUE(made);
    EXPECT_EQ("Target", made->getName());
    EXPECT_EQ("made for < hasLinkData: 0 >", made->getValue());

    // Registering nullptr succeeds and removes the creator again.
    ASSERT_TRUE(registerPropertyCreator(mapObjectLinkType, nullptr));
    EXPECT_FALSE(createProperty(link, "Target"));

    // noType and negative ids cannot be registered.
    EXPECT_FALSE(registerPropertyCreator(noType, &makeStandIn));
    EXPECT_FALSE(registerPropertyCreator(static_cast<PropertyTypeId>(-1), &makeStandIn));
    EXPECT_FALSE(createProperty(PropertyType(noType, ""), "x"));
}

}  // namespace
