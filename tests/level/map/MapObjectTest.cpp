/*
 * These tests cover MapObject and MapTileObject against a small profile, plus
 * Map::createSpatialObject's default shapes. Lever has a preset line and rotation; Dot allows
 * nothing; Area allows boxes, circles, transform, colour, a sprite and two properties; Other has
 * its own property; Floor is of the tileset class. Objects are built from a type and an id, then
 * read from record text through readRecord or written through written. The tests check which
 * record fields a type accepts, how preset shapes are placed and turned, how property lines are
 * parsed and clamped, and that written records read back unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/StringProperty.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/MapTileObject.h"
#include "level/map/ObjectType.h"
#include "level/map/SpatialObjectFactory.h"

using namespace Project;
using Map::MapObject;
using Map::MapProfile;
using Map::MapTileObject;
using Math::Vector2;

namespace {

// Types of every kind the record format distinguishes.
const char* const profileText =
    "type: {Lever} presetShape: < point: (1,0) point: (3,0) shape: {line} > rotatable end "
    "type: {Dot} end "
    "type: {Area} allowShape: {abox} allowShape: {circle} transformable colorable customSprite spriteName: {area}"
    "  property: {Speed} < type: {int} typedata: {< max: 10 min: 0 >} > 3"
    "  property: {Label} < type: {string} > {none} end "
    "type: {Other} allowShape: {abox} property: {Secret} < type: {int} > 1 end "
    "type: {Floor} class: {tileset} end";

std::shared_ptr<MapProfile> makeProfile() {
    std::shared_ptr<MapProfile> profile = std::make_shared<MapProfile>();
    std::istringstream in(profileText);
    profile->read(in, "");
    return profile;
}

// The record is written without a trailing newline; property lines follow it as tab lines.
std::string written(const MapObject& object) {
    std::ostringstream out;
    object.write(out, "");
    return out.str();
}

void readRecord(MapObject& object, const std::string& text) {
    std::istringstream in(text);
    object.read(in, "");
}

// Casts the named property to IntProperty to read its number.
int intValue(const MapObject& object, const std::string& name) {
    return std::dynamic_pointer_cast<Property::IntProperty>(object.findProperty(name))->getValue();
}

class MapObjectTest : public ::testing::Test {
protected:
    std::shared_ptr<MapProfile> profile = makeProfile();
};

}  // namespace

// Each code's default shape is checked through its type and its bounding box, for example a circle
// spanning (-1,-1) to (1,1). TypeInheritor, 12 and -1 produce no shape.
TEST(SpatialObjectFactory, MakesTheDefaultShapeOfEachCode) {
    const struct {
        int code;
        Vector2 min;
        Vector2 max;
    } cases[] = {
        {Spatial::TypeVertex, Vector2(0, 0), Vector2(0, 0)},   {Spatial::TypeLineSegment, Vector2(0, 0), Vector2(1, 0)},
        {Spatial::TypeCircle, Vector2(-1, -1), Vector2(1, 1)}, {Spatial::TypeAlignedBox, Vector2(0, 0), Vector2(0, 0)},
        {Spatial::TypeOrientedBox, Vector2(0, 0), Vector2(1, 1)}, {Spatial::TypeTriangle, Vector2(0, 0), Vector2(0, 0)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Spatial::SpatialObject2D> shape = Map::createSpatialObject(c.code);
        ASSERT_TRUE(shape) << c.code;
        EXPECT_EQ(c.code, shape->getType());
        EXPECT_EQ(c.min, Vector2(shape->getMinX(), shape->getMinY())) << c.code;
        EXPECT_EQ(c.max, Vector2(shape->getMaxX(), shape->getMaxY())) << c.code;
    }
    // For these codes only the returned object and its type code are checked.
    for (int code : {Spatial::TypePolygon, Spatial::TypeLineStrip, Spatial::TypeCurve, Spatial::TypeComposite}) {
        std::unique_ptr<Spatial::SpatialObject2D> shape = Map::createSpatialObject(code);
        ASSERT_TRUE(shape) << code;
        EXPECT_EQ(code, shape->getType());
    }
    for (int code : {static_cast<int>(Spatial::TypeInheritor), 12, -1}) {
        EXPECT_FALSE(Map::createSpatialObject(code)) << code;
    }
}

// Lever starts with its preset line even though its type does not list the line among allowed
// shapes.
TEST_F(MapObjectTest, InitialShapeFollowsTheType) {
    MapObject lever(profile->findType("Lever"), 1);
    EXPECT_EQ(Spatial::TypeLineSegment, lever.getShape()->getType());
    EXPECT_EQ(Vector2(0, 0), lever.getPosition());
    EXPECT_FALSE(lever.allowsShape(Spatial::TypeLineSegment));

    // The first shape the type allows, in code order.
    MapObject area(profile->findType("Area"), 2);
    // The profile lists abox before circle, yet the object starts as a circle: it takes the lower
    // shape code, not the listed order.
    EXPECT_EQ(Spatial::TypeCircle, area.getShape()->getType());
    EXPECT_EQ("area", area.getSpriteName());
    ASSERT_EQ(2u, area.getPropertyCount());
    EXPECT_EQ(3, intValue(area, "Speed"));
    // Its own copies, not the type's.
    EXPECT_NE(profile->findType("Area")->getProperty(0), area.getProperty(0));

    MapTileObject tile(profile->findType("Floor"), 3);
    EXPECT_EQ(Spatial::TypeAlignedBox, tile.getShape()->getType());
}

// The preset line (1,0)-(3,0) turned a quarter about the origin becomes (0,1)-(0,3). Moved by
// (3,4), it becomes (3,5)-(3,7).
TEST_F(MapObjectTest, PresetShapeIsPlacedByOriginAndTurnedInPlace) {
    MapObject lever(profile->findType("Lever"), 1);
    readRecord(lever, "< origin: (3,4) rot: d90 >");
    EXPECT_EQ(Vector2(3, 4), lever.getPosition());
    EXPECT_EQ(Math::Angle::fromDegrees(90), lever.getRotation());
    // The preset line from (1, 0) to (3, 0), turned a quarter about the origin
    // and moved to (3, 4).
    std::shared_ptr<const Spatial::LineSegment2D> line =
        std::dynamic_pointer_cast<const Spatial::LineSegment2D>(lever.getShape());
    ASSERT_TRUE(line);
    EXPECT_NEAR(3.0, line->getStart().x(), 1e-12);
    EXPECT_NEAR(5.0, line->getStart().y(), 1e-12);
    EXPECT_NEAR(3.0, line->getEnd().x(), 1e-12);
    EXPECT_NEAR(7.0, line->getEnd().y(), 1e-12);
    // Turning again keeps the position.
    lever.setRotation(Math::Angle::fromDegrees(180));
    EXPECT_NEAR(3.0, lever.getPosition().x(), 1e-12);
    EXPECT_NEAR(4.0, lever.getPosition().y(), 1e-12);
    // The shape is the collision object's one shape.
    EXPECT_EQ(1u, lever.getShapeCount());
}

// Dot allows none of rotation, transform, colour, sprite or shape, so only the origin is applied
// from this record.
TEST_F(MapObjectTest, FieldsApplyOnlyWhereTheTypeAllowsThem) {
    MapObject dot(profile->findType("Dot"), 1);
    readRecord(dot, "< col: < main: #ff0000ff > origin: (5,6) rot: d45 sprite: {mine} "
                    "transf: < trans: (1,1) > shape: < point: (9,9) radius: 4 shape: {circle} > >");
    EXPECT_EQ(Vector2(5, 6), dot.getPosition());
    EXPECT_TRUE(dot.getRotation().isZero());
    EXPECT_TRUE(dot.getTransform().isIdentity());
    EXPECT_TRUE(dot.getColorPack().isWhite());
    EXPECT_EQ(Spatial::TypeVertex, dot.getShape()->getType());
    EXPECT_EQ(std::string(), dot.getSpriteName());

    MapObject area(profile->findType("Area"), 2);
    // With no origin given, the position becomes the box's centre: (0,0)-(4,2) gives (2,1).
    readRecord(area, "< col: < main: #ff0000ff > sprite: {mine} transf: < trans: (1,1) > "
                     "shape: < point: (0,0) point: (4,2) shape: {abox} > >");
    EXPECT_EQ(Spatial::TypeAlignedBox, area.getShape()->getType());
    EXPECT_EQ(Vector2(2, 1), area.getPosition());
    EXPECT_EQ(Vector2(1, 1), area.getTransform().getTranslation());
    EXPECT_EQ(OpenGL::Color(1, 0, 0, 1), area.getColorPack().getMainColor());
    EXPECT_EQ("mine", area.getSpriteName());

    // A shape the type does not allow keeps the current one.
    readRecord(area, "< shape: < point: (0,0) point: (4,0) shape: {line} > >");
    EXPECT_EQ(Spatial::TypeAlignedBox, area.getShape()->getType());
}

// numProps 3 reads three tab lines. The Secret line is consumed whole, trailing words included,
// without being kept. Speed 42 is clamped to the type's maximum of 10. Braces let Label hold two
// words. Lookup is case-sensitive, so "speed" is not found.
TEST_F(MapObjectTest, PropertyLinesOfUnknownNamesAreSkipped) {
    MapObject area(profile->findType("Area"), 1);
    readRecord(area, "< numProps: 3 shape: < point: (1,1) radius: 2 shape: {circle} > >\n"
                     "\t{Secret} 77 and the rest of its line\n"
                     "\t{Speed} 42\n"
                     "\t{Label} {two words}\n");
    // Clamped to the type's limits.
    EXPECT_EQ(10, intValue(area, "Speed"));
    EXPECT_EQ("two words", area.findProperty("Label")->getValueText());
    // Another type's property is not this object's.
    EXPECT_FALSE(area.findProperty("Secret"));
    EXPECT_FALSE(area.findProperty("speed"));
}

// A count far larger than the lines present stops at the end of the stream. The single Speed line
// is still applied.
TEST_F(MapObjectTest, ACountLargerThanTheTextEndsWithTheText) {
    MapObject area(profile->findType("Area"), 1);
    std::istringstream in("< numProps: 2147483647 >\n\t{Speed} 4\n");
    area.read(in, "");
    EXPECT_EQ(4, intValue(area, "Speed"));
    EXPECT_TRUE(in.eof());
}

// Defaults are written as the bare minimum: Lever only its origin, Area only its shape, and a tile
// both boxes and an empty tileset name.
TEST_F(MapObjectTest, DefaultObjectsWriteOnlyTheirPlacement) {
    EXPECT_EQ("< origin: (0,0) >", written(MapObject(profile->findType("Lever"), 1)));
    EXPECT_EQ("< shape: < point: (0,0) radius: 1 shape: {circle} > >",
              written(MapObject(profile->findType("Area"), 2)));
    EXPECT_EQ("< shape: < point: (0,0) point: (0,0) shape: {abox} > "
              "tileShape: < point: (0,0) point: (0,0) shape: {abox} > tileset: {} >",
              written(MapTileObject(profile->findType("Floor"), 3)));
}

// The written fields come in the order col, numProps, shape, sprite, transf, and each set property
// follows on its own tab line. Reading that text into a fresh object must write the same text.
// Lever writes its rotation in degrees, as d30.
TEST_F(MapObjectTest, WrittenRecordsReadBackTheSame) {
    MapObject area(profile->findType("Area"), 1);
    area.setShape(std::make_shared<Spatial::AlignedBox2D>(Vector2(-1, -2), Vector2(3, 4)));
    Math::Transform2D transform;
    transform.setTranslation(Vector2(2, 3));
    area.setTransform(transform);
    area.setColorPack(OpenGL::ColorPack(OpenGL::Color(0, 0, 1, 1)));
    area.setSpriteName("custom");
    std::dynamic_pointer_cast<Property::IntProperty>(area.findProperty("Speed"))->setValue(7);
    const std::string text = written(area);
    EXPECT_EQ("< col: < main: #0000ffff > numProps: 1 shape: < point: (-1,-2) point: (3,4) shape: {abox} > "
              "sprite: {custom} transf: < trans: (2,3) > >\n\t{Speed} 7",
              text);
    MapObject copy(profile->findType("Area"), 1);
    readRecord(copy, text);
    EXPECT_EQ(text, written(copy));

    MapObject lever(profile->findType("Lever"), 2);
    readRecord(lever, "< origin: (10,20) rot: d30 >");
    EXPECT_EQ("< origin: (10,20) rot: d30 >", written(lever));
}

// The tile box spans 0 to 10 in x, so mirroring in x reflects each vertex about x = 5: x becomes
// 10 - x, and y is unchanged. Index 4 is past the four vertices and gives the zero vector.
TEST_F(MapObjectTest, TilesKeepBoxesAndMirrorAboutTheirCentre) {
    MapTileObject tile(profile->findType("Floor"), 1);
    readRecord(tile, "< mirrorX: 1 shape: < point: (0,0) point: (32,32) shape: {abox} > "
                     "tileShape: < point: (0,0) point: (10,4) shape: {abox} > tileset: {stone} >");
    EXPECT_EQ("stone", tile.getTilesetName());
    EXPECT_TRUE(tile.isMirroredX());
    EXPECT_FALSE(tile.isMirroredY());
    ASSERT_EQ(4u, tile.getTileVertexCount());
    for (std::uint32_t i = 0; i < 4; ++i) {
        // getVertex is reached only after the type check confirms the shape is an AlignedBox2D.
        const Vector2 own = tile.getTileShape().getType() == Spatial::TypeAlignedBox
                                ? static_cast<const Spatial::AlignedBox2D&>(tile.getTileShape()).getVertex(i)
                                : Vector2();
        EXPECT_EQ(Vector2(10 - own.x(), own.y()), tile.getTileVertex(i));
    }
    EXPECT_EQ(Vector2(), tile.getTileVertex(4));

    // A circle is no tile shape: the box stays.
    readRecord(tile, "< tileShape: < point: (1,1) radius: 3 shape: {circle} > >");
    EXPECT_EQ(Spatial::TypeAlignedBox, tile.getTileShape().getType());
    EXPECT_EQ(10.0, tile.getTileShape().getMaxX());

    // Mirror flags are written only when set; a vertex is no tile's shape.
    readRecord(tile, "< tileShape: < point: (0,0) point: (8,8) shape: {abox} > tileset: {stone} >");
    EXPECT_EQ("< shape: < point: (0,0) point: (32,32) shape: {abox} > "
              "tileShape: < point: (0,0) point: (8,8) shape: {abox} > tileset: {stone} >",
              written(tile));
}
