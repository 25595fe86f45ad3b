/*
 * Checks that a map profile, read from text or from fixture files, builds object types with the
 * expected fields, inheritance, shape rules and properties. Most tests feed declaration text
 * through profileFrom into a fresh profile and then look types up by name with findType. The
 * include tests load files from the fixture directory instead. A subtype copies some fields from a
 * parent that has already ended and lists its own properties before the parent's remaining ones.
 * Misplaced or malformed keys are skipped while reading goes on, and the last test pins the
 * project's own profile so any change to its vocabulary shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/Property.h"
#include "foundation/property/StringProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/map/ChildObjectType.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"

using namespace Project;
using Map::MapProfile;
using Map::ObjectType;

namespace {

// Reads the whole text as one profile from an in-memory stream. None of the texts passed here
// include other files, so read gets an empty second argument.
std::shared_ptr<MapProfile> profileFrom(const std::string& text) {
    std::shared_ptr<MapProfile> profile = std::make_shared<MapProfile>();
    std::istringstream in(text);
    profile->read(in, "");
    return profile;
}

// Fixture profiles sit under the build-supplied PROJECT_FIXTURE_DIR, and the trailing slash lets
// tests append bare file names such as main.mpf.
const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/map/profiles/";

// Returns the default of an int property found by name, or -1 when the type has no property of
// that name. The cast result is used unchecked, so the property must really be an IntProperty, as
// A and B are where this is called.
int intDefault(const ObjectType& type, const std::string& name) {
    const int index = type.getPropertyIndex(name);
    if (index < 0) return -1;
    return std::dynamic_pointer_cast<Property::IntProperty>(type.getProperty(index))->getValue();
}

}  // namespace

TEST(ObjectType, ChildTakesWhatItDoesNotSetAndAppendsParentProperties) {
    // Parent declares a vertex preset, depth 3, a colour, a sprite, a description, meta, the
    // rotatable and unplaceable flags, and int properties A = 1 and B = 2. Child redeclares B as
    // 20 and adds C = 30, and Round picks its own shape and depth.
    std::shared_ptr<MapProfile> profile = profileFrom(
        "type: {Parent} presetShape: < point: (1,2) shape: {vertex} > depth: 3 color: #ff0000ff"
        "  spriteName: {parentSprite} description: {parent text} meta: {m} rotatable unplaceable"
        "  property: {A} < type: {int} > 1 property: {B} < type: {int} > 2"
        "  propertyDescription: {B} {about B} end "
        "subtype: {Child} parent: {Parent} property: {B} < type: {int} > 20 "
        "  property: {C} < type: {int} > 30 end "
        "subtype: {Round} parent: {Parent} allowShape: {circle} depth: 7 end");
    std::shared_ptr<ObjectType> child = profile->findType("Child");
    ASSERT_TRUE(child);
    EXPECT_EQ("Parent", child->getParentName());
    // Inherited fields.
    ASSERT_TRUE(child->hasPresetShape());
    EXPECT_EQ(profile->findType("Parent")->getPresetShape(), child->getPresetShape());
    EXPECT_EQ(3.0, child->getDepth());
    // #ff0000ff is read as RGBA, so the main colour is opaque red.
    EXPECT_EQ(OpenGL::Color(1, 0, 0, 1), child->getColorPack().getMainColor());
    EXPECT_EQ("parentSprite", child->getSpriteName());
    EXPECT_TRUE(child->isRotatable());
    // Never inherited.
    EXPECT_EQ("", child->getDescription());
    EXPECT_EQ("", child->getMeta());
    EXPECT_TRUE(child->isPlaceable());
    // Own properties first with their own defaults, then the parent's others.
    ASSERT_EQ(3u, child->getPropertyCount());
    EXPECT_EQ("B", child->getProperty(0)->getName());
    EXPECT_EQ("C", child->getProperty(1)->getName());
    EXPECT_EQ("A", child->getProperty(2)->getName());
    // B keeps the child's own default of 20, not the parent's 2, because Child redeclared it.
    EXPECT_EQ(20, intDefault(*child, "B"));
    EXPECT_EQ(1, intDefault(*child, "A"));
    // The parent's description of B does not carry over to the child's own B at index 0.
    EXPECT_EQ("", child->getPropertyDescription(0));
    // EXPECT_EQ compares the shared pointers, so the inherited A must be the same property object
    // that the parent holds at index 0.
    EXPECT_EQ(profile->findType("Parent")->getProperty(0), child->getProperty(2));

    // Choosing shapes of its own keeps a child from its parent's preset.
    std::shared_ptr<ObjectType> round = profile->findType("Round");
    // allowShape counts as choosing shapes, so Round gets no preset from Parent, while its depth
    // of 7 replaces the parent's 3.
    EXPECT_FALSE(round->hasPresetShape());
    EXPECT_TRUE(round->isShapeAllowed(Spatial::TypeCircle));
    EXPECT_EQ(7.0, round->getDepth());

    // Children are recorded on the parent in declaration order, Child before Round.
    ASSERT_EQ(2u, profile->findType("Parent")->getChildCount());
    EXPECT_EQ(child, profile->findType("Parent")->getChild(0));
}

TEST(ObjectType, KindAndAncestorWalkTheParentChain) {
    std::shared_ptr<MapProfile> profile = profileFrom(
        "type: {Marker} end subtype: {PlayerStart} parent: {Marker} end "
        "subtype: {SpecialStart} parent: {PlayerStart} end");
    std::shared_ptr<ObjectType> start = profile->findType("PlayerStart");
    std::shared_ptr<ObjectType> special = profile->findType("SpecialStart");
    // isKindOf matches the type itself or any ancestor, while hasAncestor leaves out the type
    // itself.
    EXPECT_TRUE(start->isKindOf("Marker"));
    EXPECT_TRUE(start->isKindOf("PlayerStart"));
    EXPECT_FALSE(start->hasAncestor("PlayerStart"));
    EXPECT_TRUE(start->hasAncestor("Marker"));
    EXPECT_TRUE(special->hasAncestor("Marker"));
    // Names are compared case-sensitively.
    EXPECT_FALSE(special->isKindOf("marker"));
    // A root type has no ancestors, not even itself.
    EXPECT_FALSE(profile->findType("Marker")->hasAncestor("Marker"));
}

TEST(ObjectType, UnknownShapeCodesChangeNothing) {
    ObjectType plain("Plain");
    Map::ChildObjectType child("Child");
    for (ObjectType* type : {static_cast<ObjectType*>(&plain), static_cast<ObjectType*>(&child)}) {
        // TypeCount is one past the last valid code (the loop below checks 0 to TypeCount - 1) and
        // -1 is below the first, so neither may switch on a real shape.
        type->setShapeAllowed(Spatial::TypeCount, true);
        type->setShapeAllowed(-1, true);
        for (int code = 0; code < Spatial::TypeCount; ++code) EXPECT_FALSE(type->isShapeAllowed(code));
    }
    // The unknown code does not count as choosing a shape either.
    std::shared_ptr<ObjectType> parent = std::make_shared<ObjectType>("Parent");
    const Spatial::Vertex2D point(Math::Vector2(5, 5));
    parent->setPresetShape(&point);
    // The bad codes did not mark the child as having chosen shapes, so inherit still hands it the
    // parent's preset.
    child.inherit(parent);
    EXPECT_TRUE(child.hasPresetShape());
}

TEST(ObjectType, PropertyNamesAreUniqueWithinAType) {
    ObjectType type("T");
    EXPECT_TRUE(type.addProperty(Property::IntProperty("N", 1)));
    // A second property named N is refused even though its value type differs.
    EXPECT_FALSE(type.addProperty(Property::DoubleProperty("N", 2.0)));
    // A null property is refused as well.
    EXPECT_FALSE(type.addPropertyWithDescription(std::shared_ptr<Property::Property>(), "x"));
    EXPECT_EQ(1u, type.getPropertyCount());
    // setPropertyDescription returns the index of the named property, 0 here, or -1 when no
    // property has that name.
    EXPECT_EQ(0, type.setPropertyDescription("N", "about N"));
    EXPECT_EQ(-1, type.setPropertyDescription("M", "about M"));
    EXPECT_EQ("about N", type.getPropertyDescription(0));
    EXPECT_EQ(-1, type.getPropertyIndex("M"));
}

TEST(MapProfile, ReadsTypesFlagsAndMapProperties) {
    std::shared_ptr<MapProfile> profile = profileFrom(
        "profileName: {Test Profile} "
        "mapProperty: {Gravity} < type: {double} > 9.5 "
        "mapProperty: {Title} < type: {string} > {A level} "
        "type: {Door} transformable colorable customSprite initiallyHidden initiallyExpanded showDirectionality"
        "  spriteName: {door} iconFilename: {doorIcon} glowColor: #00ff00ff unrotatable end "
        "type: {Back} class: {tileset} end "
        "type: {Dot} end "
        "type: {Box} allowAllShapes disallowShape: {circle} end");
    EXPECT_EQ("Test Profile", profile->getName());
    ASSERT_EQ(2u, profile->getMapPropertyCount());
    // Map properties keep declaration order, with Gravity at 0 and Title at 1.
    EXPECT_EQ(9.5, std::dynamic_pointer_cast<Property::DoubleProperty>(profile->getMapProperty(0))->getValue());
    EXPECT_EQ("A level", profile->getMapProperty(1)->getValueText());

    std::shared_ptr<ObjectType> door = profile->findType("Door");
    EXPECT_TRUE(door->isTransformable());
    EXPECT_TRUE(door->isColorable());
    EXPECT_TRUE(door->hasCustomSprite());
    EXPECT_TRUE(door->isInitiallyHidden());
    EXPECT_TRUE(door->isInitiallyExpanded());
    EXPECT_TRUE(door->showsDirectionality());
    EXPECT_FALSE(door->isRotatable());
    // Of the two sprite keys the later wins; neither fills the icon file name.
    EXPECT_EQ("doorIcon", door->getSpriteName());
    EXPECT_EQ("", door->getIconFilename());
    // glowColor fills the pack's glow factor with opaque green and leaves the main colour at
    // opaque white.
    EXPECT_EQ(OpenGL::Color(0, 1, 0, 1), door->getColorPack().getGlowFactor());
    EXPECT_TRUE(door->getColorPack().getMainColor().isOpaqueWhite());

    // A tileset type gets no preset shape; a normal type without shapes a vertex.
    EXPECT_EQ(ObjectType::tilesetClass, profile->findType("Back")->getClass());
    EXPECT_FALSE(profile->findType("Back")->hasPresetShape());
    std::shared_ptr<ObjectType> dot = profile->findType("Dot");
    ASSERT_TRUE(dot->hasPresetShape());
    EXPECT_EQ(Spatial::TypeVertex, dot->getPresetShape()->getType());
    // The default vertex sits at the origin.
    EXPECT_EQ(Math::Vector2(0, 0), dot->getPresetShape()->getCenter());

    std::shared_ptr<ObjectType> box = profile->findType("Box");
    // allowAllShapes followed by disallowShape enables every shape except circle, and having
    // chosen shapes leaves Box without a preset.
    EXPECT_FALSE(box->hasPresetShape());
    EXPECT_TRUE(box->isShapeAllowed(Spatial::TypeAlignedBox));
    EXPECT_FALSE(box->isShapeAllowed(Spatial::TypeCircle));

    // All four declarations are root types because none names a parent.
    EXPECT_EQ(4u, profile->getRootTypeCount());
    EXPECT_FALSE(profile->findType(""));
    // Lookup is exact: an empty name finds nothing, and Door is not found as door.
    EXPECT_FALSE(profile->findType("door"));
}

TEST(MapProfile, KeysOutOfPlaceAreSkipped) {
    std::shared_ptr<MapProfile> profile = profileFrom(
        // A second "type:" inside a declaration is skipped with its name.
        "type: {First} type: {Second} depth: 4 end "
        // Keys of a type outside one are passed over.
        "depth: 9 end unplaceable "
        // A link declaration ends with its descriptor: "end" is a key again.
        "type: {Linker} property: {Target} < type: {map_obj_link} > end "
        // A subtype whose parent has not ended yet is dropped.
        "type: {Outer} subtype: {Inner} parent: {Outer} end end "
        // So is one whose parent is unknown, and a type left open.
        "subtype: {Orphan} parent: {Nobody} end "
        // A property without a name or with an unknown type declares nothing.
        "type: {Empty} property: {} < type: {int} > property: {X} < type: {Int} > end "
        "type: {Open} depth: 1");
    ASSERT_TRUE(profile->findType("First"));
    // The depth that follows the skipped name still applies to First.
    EXPECT_EQ(4.0, profile->findType("First")->getDepth());
    EXPECT_FALSE(profile->findType("Second"));
    EXPECT_TRUE(profile->findType("Linker"));
    EXPECT_TRUE(profile->findType("Outer"));
    EXPECT_FALSE(profile->findType("Inner"));
    EXPECT_FALSE(profile->findType("Orphan"));
    // Int with a capital counts as an unknown type, so type names in property declarations are
    // case-sensitive.
    EXPECT_EQ(0u, profile->findType("Empty")->getPropertyCount());
    EXPECT_FALSE(profile->findType("Open"));
    EXPECT_EQ(0u, profile->getMapPropertyCount());
}

TEST(MapProfile, FirstTypeOfANameStays) {
    std::shared_ptr<MapProfile> profile = profileFrom("type: {Same} depth: 1 end type: {Same} depth: 2 end");
    // findType returns the first declaration, with depth 1; the second does not replace it.
    EXPECT_EQ(1.0, profile->findType("Same")->getDepth());
    // Both declarations are root types.
    EXPECT_EQ(2u, profile->getRootTypeCount());
}

TEST(MapProfile, IncludesAreRelativeToTheIncludingFile) {
    // The constructor that takes a path loads the file at once, following includes down to a
    // grandchild file.
    MapProfile profile(fixtures + "main.mpf");
    EXPECT_EQ("IncludeTest", profile.getName());
    ASSERT_TRUE(profile.findType("Child"));
    EXPECT_EQ("Base", profile.findType("Child")->getParentName());
    EXPECT_TRUE(profile.findType("FromGrandchild"));
    EXPECT_TRUE(profile.findType("AfterInclude"));
    // The included file starts with no open type and leaves the includer's open.
    EXPECT_EQ(4u, profile.getTypeCount());
}

TEST(MapProfile, IncludeCyclesEnd) {
    // Loading must end even though the includes form a cycle, and each type in the cycle is
    // declared once.
    MapProfile profile(fixtures + "cycle.mpf");
    EXPECT_TRUE(profile.findType("InCycle"));
    EXPECT_TRUE(profile.findType("InOther"));
    EXPECT_EQ(2u, profile.getRootTypeCount());
}

TEST(MapProfile, AFileIncludedTwiceIsReadOnce) {
    // Both branches include the same file: a second read would declare its
    // type and map property again, and includes nested this way would cost
    // a read per path through them.
    MapProfile profile(fixtures + "diamond.mpf");
    EXPECT_TRUE(profile.findType("Left"));
    EXPECT_TRUE(profile.findType("Right"));
    EXPECT_TRUE(profile.findType("Shared"));
    // Three root types and one map property show that the shared file's declarations appear only
    // once.
    EXPECT_EQ(3u, profile.getRootTypeCount());
    EXPECT_EQ(1u, profile.getMapPropertyCount());
}

TEST(MapProfile, AFileThatCannotBeOpenedChangesNothing) {
    std::shared_ptr<MapProfile> profile = profileFrom("profileName: {Kept} type: {T} end");
    // load returns false for a file it cannot open and keeps the name and types that were read
    // before.
    EXPECT_FALSE(profile->load(fixtures + "missing.mpf"));
    EXPECT_EQ("Kept", profile->getName());
    EXPECT_EQ(1u, profile->getTypeCount());
}

TEST(MapProfile, ProjectProfileDeclaresTheLevelVocabulary) {
    // PROJECT_DATA_DIR points at the shipped data, so this test checks the project's real profile.
    MapProfile profile(std::string(PROJECT_DATA_DIR) + "/map/mapProfile.mpf");
    EXPECT_EQ("ClockworkFloors", profile.getName());

    const char* const categories[] = {
        "StaticColWall",  "StaticColWallIcy", "StaticColWallGrapple", "StaticColGlass", "StaticColGrappleDenial",
        "StaticColCustom", "StaticFixture",   "AnchorableFixture",    "SpawnPipe",      "WeaponStand",
        "DisplayObject",   "DataTrigger",     "CustomAnimObject",     "CustomAnimTrigger", "PlatformDenialZone",
        "LevelFinishZone", "Marker",          "Holdable",             "SignalComponent", "SignalStatusSender",
        "EnergyGate",      "Manipulator",     "Switch",               "SignalDisplay",  "Mechanism",
        "SignalTrigger",   "WallColor",       "Tile",                 "PlayerStart",    "CustomMarker"};
    // The name is streamed into the failure message so that the missing category is named.
    for (const char* name : categories) EXPECT_TRUE(profile.findType(name)) << name;

    // Walls share their shapes through their parent and keep their own colour.
    std::shared_ptr<ObjectType> glass = profile.findType("StaticColGlass");
    EXPECT_TRUE(glass->isPlaceable());
    EXPECT_FALSE(glass->hasPresetShape());
    EXPECT_TRUE(glass->isShapeAllowed(Spatial::TypePolygon));
    EXPECT_FALSE(glass->isShapeAllowed(Spatial::TypeVertex));
    EXPECT_NE(glass->getColorPack(), profile.findType("StaticColWall")->getColorPack());
    std::shared_ptr<ObjectType> custom = profile.findType("StaticColCustom");
    std::shared_ptr<Property::DoubleProperty> friction = std::dynamic_pointer_cast<Property::DoubleProperty>(
        custom->getProperty(static_cast<std::uint32_t>(custom->getPropertyIndex("Friction"))));
    ASSERT_TRUE(friction);
    EXPECT_EQ(1.0, friction->getValue());

    // Markers are points; only the concrete ones are placed.
    std::shared_ptr<ObjectType> start = profile.findType("PlayerStart");
    EXPECT_TRUE(start->isKindOf("Marker"));
    EXPECT_TRUE(start->hasPresetShape());
    EXPECT_TRUE(start->isPlaceable());
    EXPECT_FALSE(profile.findType("Marker")->isPlaceable());
    std::shared_ptr<ObjectType> marker = profile.findType("CustomMarker");
    EXPECT_TRUE(std::dynamic_pointer_cast<Property::StringProperty>(
        marker->getProperty(static_cast<std::uint32_t>(marker->getPropertyIndex("MarkerName")))));

    // Zones are areas.
    for (const char* zone : {"LevelFinishZone", "PlatformDenialZone"}) {
        EXPECT_FALSE(profile.findType(zone)->hasPresetShape()) << zone;
        EXPECT_TRUE(profile.findType(zone)->isShapeAllowed(Spatial::TypeAlignedBox)) << zone;
    }

    std::shared_ptr<ObjectType> tile = profile.findType("Tile");
    EXPECT_EQ(ObjectType::tilesetClass, tile->getClass());
    // Meta is kept as raw text, angle brackets and braces included.
    EXPECT_EQ("< renderType: {render} >", tile->getMeta());

    // Expected map properties in declaration order, each with its type id and default value text.
    const struct {
        const char* name;
        int typeId;
        std::string value;
    } mapProperties[] = {
        {"Name", Property::stringType, "Untitled Level"},
        {"Category", Property::stringType, "Puzzle"},
        {"Author", Property::stringType, ""},
        {"ShowStaticCollision", Property::boolType, "false"},
        {"WallColor", Property::colorPackType, ""},
        {"AmbientLight", Property::colorType, "#ffffffff"},
        {"BGLightColor", Property::colorType, "#404040ff"},
        {"FlameBrightness", Property::doubleType, "0.5"},
        {"BGMusic", Property::stringType, ""},
    };
    ASSERT_EQ(sizeof(mapProperties) / sizeof(mapProperties[0]), profile.getMapPropertyCount());
    for (std::uint32_t i = 0; i < profile.getMapPropertyCount(); ++i) {
        std::shared_ptr<Property::Property> property = profile.getMapProperty(i);
        EXPECT_EQ(mapProperties[i].name, property->getName());
        EXPECT_EQ(mapProperties[i].typeId, property->getTypeId()) << property->getName();
        // Colour packs are checked by type only; their text is not compared.
        if (mapProperties[i].typeId != Property::colorPackType) {
            EXPECT_EQ(mapProperties[i].value, property->getValueText()) << property->getName();
        }
    }
}
