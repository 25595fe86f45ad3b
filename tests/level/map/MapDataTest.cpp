/*
 * These tests check how MapData reads level text against a small profile: hexadecimal object ids
 * and which ids stay free, skipped records and the report lines naming them, header keys, clear,
 * tile object creation, and resource paths kept inside the level or data folder. The helpers feed
 * strings through an istringstream into MapProfile::read and MapData::read. recordsOf splits a
 * level file into per-object record text, and recordOf writes an object back in the same form, so
 * the two can be compared text for text. The SampleLevel tests use the data folder's real profile
 * and sample level instead of profileText.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/StringProperty.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialType.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/MapTileObject.h"
#include "level/map/ObjectType.h"
#include "level/map/Tileset.h"

using namespace Project;
using Map::MapData;
using Map::MapObject;
using Map::MapProfile;
using Math::Vector2;

namespace {

// The profile declares three map properties with defaults: Title, a string "Untitled"; Dark, a
// bool 0; and Zone, a vertex shape. It also declares three types: Box, which allows aligned boxes;
// Hidden, which is unplaceable; and Floor, of the tileset class. Each covers one case below.
const char* const profileText =
    "mapProperty: {Title} < type: {string} > {Untitled} "
    "mapProperty: {Dark} < type: {bool} > 0 "
    "mapProperty: {Zone} < type: {spatial_obj} > < point: (0,0) shape: {vertex} > "
    "type: {Box} allowShape: {abox} end "
    "type: {Hidden} unplaceable end "
    "type: {Floor} class: {tileset} end";

std::shared_ptr<MapProfile> makeProfile() {
    std::shared_ptr<MapProfile> profile = std::make_shared<MapProfile>();
    std::istringstream in(profileText);
    profile->read(in, "");
    return profile;
}

// The base and level folder default to empty. The resource test passes the data folder and the
// level folder to check path resolution.
void readLevel(MapData& data, const std::string& text, const std::string& base = "",
               const std::string& levelDirectory = "") {
    std::istringstream in(text);
    data.read(in, base, levelDirectory);
}

// Reads the whole file into one string. If the file cannot be opened, the result is an empty
// string.
std::string slurp(const std::string& path) {
    std::ifstream in(path.c_str());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "obj:" records of a level map as written there, by id: the "obj:" line
// and the property lines (starting with a tab) that follow it.
std::map<std::uint32_t, std::string> recordsOf(const std::string& text) {
    std::map<std::uint32_t, std::string> records;
    std::istringstream in(text);
    std::string line;
    std::uint32_t id = 0;
    bool inRecord = false;
    while (std::getline(in, line)) {
        // Only lines that begin exactly with "obj: " start a record, and the id is read as
        // hexadecimal: "obj: 1e <" gives 30. A repeated id replaces the earlier record.
        if (line.compare(0, 5, "obj: ") == 0) {
            std::istringstream idText(line.substr(5));
            idText >> std::hex >> id;
            records[id] = line;
            inRecord = true;
        } else if (inRecord && !line.empty() && line[0] == '\t') {
            records[id] += "\n" + line;
        } else {
            // Any other line, including an empty one, ends the record, so tab lines further on are
            // not attached to it.
            inRecord = false;
        }
    }
    return records;
}

// Writes the id in hex, then std::dec restores decimal before the object writes its own fields.
// The result has the same shape as a record found by recordsOf.
std::string recordOf(const MapObject& object) {
    std::ostringstream out;
    out << "obj: " << std::hex << object.getId() << std::dec << ' ';
    object.write(out, "");
    return out.str();
}

class MapDataTest : public ::testing::Test {
protected:
    // Each test gets a new MapData built on a freshly read profile.
    MapData data{makeProfile()};
};

}  // namespace

// "10" is hex, giving id 16. The second "obj: 10" is dropped, leaving two objects. The neighbours
// 15 and 17 and the gaps around 5 stay free.
TEST_F(MapDataTest, ObjectIdsAreHexadecimalAndSkippedIdsStayFree) {
    readLevel(data, "type: {Box}\nobj: 10 < >\nobj: 5 < >\nobj: 10 < >\n");
    ASSERT_EQ(2u, data.getObjectCount());
    ASSERT_TRUE(data.getObject(16));
    EXPECT_EQ(16u, data.getObject(16)->getId());
    EXPECT_TRUE(data.getObject(5));
    for (std::uint32_t id : {0u, 4u, 6u, 15u, 17u}) EXPECT_TRUE(data.isIdFree(id)) << id;
    EXPECT_FALSE(data.isIdFree(5));
    EXPECT_FALSE(data.isIdFree(16));
    // Objects come out in id order.
    Iterator::Iterator<std::shared_ptr<MapObject>> objects = data.getObjects();
    EXPECT_EQ(5u, objects.next()->getId());
    EXPECT_EQ(16u, objects.next()->getId());
}

// Ids at the top of the 32-bit range are accepted. claimId fails on a taken id and succeeds on a
// free one, which is no longer free afterwards.
TEST_F(MapDataTest, HugeIdsCostNoMoreThanSmallOnes) {
    readLevel(data, "type: {Box}\nobj: 7fffffff < >\nobj: ffffffff < >\nobj: 0 < >\nobj: 7ffffffe < >\n");
    EXPECT_EQ(4u, data.getObjectCount());
    EXPECT_TRUE(data.getObject(0xffffffffu));
    EXPECT_TRUE(data.isIdFree(1));
    EXPECT_TRUE(data.isIdFree(0x80000000u));
    EXPECT_TRUE(data.isIdFree(0xfffffffeu));
    EXPECT_FALSE(data.isIdFree(0xffffffffu));
    EXPECT_FALSE(data.claimId(0xffffffffu));
    EXPECT_TRUE(data.claimId(0xfffffffeu));
    EXPECT_FALSE(data.isIdFree(0xfffffffeu));
}

// Only ids 4 and 7 survive. Lines starting with "#" are ignored even when they hold an "obj:"
// record. The ids of refused records stay free.
TEST_F(MapDataTest, ObjectsThatCannotBePlacedAreSkipped) {
    readLevel(data,
              "obj: 1 < >\n"                      // no type yet
              "type: {Nothing}\nobj: 2 < >\n"     // a type the profile lacks
              "type: {Hidden}\nobj: 3 < >\n"      // unplaceable
              "type: {Box}\nobj: 4 < >\n"
              "obj: 4 < numProps: 1 >\n\t{Dark} 1\n"  // taken id: only its first line goes
              "# obj: 6 < > a comment, keys and all\n"
              "obj: 7 < >\n");
    EXPECT_EQ(2u, data.getObjectCount());
    EXPECT_TRUE(data.getObject(4));
    EXPECT_TRUE(data.getObject(7));
    EXPECT_TRUE(data.isIdFree(1));
    EXPECT_TRUE(data.isIdFree(6));
}

// An unknown map property is ignored. A negative map width is read as its magnitude, 100. A second
// tileset with an already used name does not replace the first, so one tileset named stone with
// sprite tiles/stone remains.
TEST_F(MapDataTest, ReadsTheHeader) {
    readLevel(data,
              "profileName: {Whatever}\n"
              "mapProperty: {Title} {The Level}\n"
              "mapProperty: {Unknown} 1 2 3\n"
              "mapProperty: {Dark} 1\n"
              "mapSize: (-100,200)\n"
              "grid: < cellWidth: 16 origin: (8,8) >\n"
              "bgColor: #102030ff\n"
              "bgTileSprite: {bg/stars}\n"
              "bgTileOffset: (3,4)\n"
              "bgTileColor: < glowFac: #000000ff >\n"
              "tileset: {stone} {tiles/stone}\n"
              "tileset: {stone} {tiles/other}\n");
    EXPECT_EQ("The Level", data.findMapProperty("Title")->getValueText());
    EXPECT_TRUE(std::dynamic_pointer_cast<Property::BoolProperty>(data.findMapProperty("Dark"))->getValue());
    EXPECT_FALSE(data.findMapProperty("Unknown"));
    EXPECT_EQ(100.0, data.getMapWidth());
    EXPECT_EQ(200.0, data.getMapHeight());
    EXPECT_EQ(Vector2(100, 200), data.getBounds().getMaxCorner());
    EXPECT_EQ(16.0, data.getGrid().getCellWidth());
    EXPECT_EQ(32.0, data.getGrid().getCellHeight());
    EXPECT_EQ(OpenGL::Color::fromInts(0x10, 0x20, 0x30, 0xff), data.getBackgroundColor());
    EXPECT_EQ("bg/stars", data.getBackgroundTileSprite());
    EXPECT_EQ(Vector2(3, 4), data.getBackgroundTileOffset());
    EXPECT_EQ(OpenGL::Color(0, 0, 0, 1), data.getBackgroundTileColor().getGlowFactor());
    ASSERT_EQ(1u, data.getTilesetCount());
    EXPECT_EQ("tiles/stone", data.getTileset("stone")->getSpriteName());
}

// clear empties the tileset's object ids even through the shared_ptr the test still holds. It also
// drops resource directories and returns map properties, size and background colour to defaults:
// Title "Untitled", width 640 and dark grey.
TEST_F(MapDataTest, ClearStartsTheNextLevelFromTheDefaults) {
    readLevel(data, "mapProperty: {Title} {Old}\nmapProperty: {Zone} < point: (1,1) radius: 2 shape: {circle} >\n"
                    "mapSize: (10,10)\nbgColor: #ff0000ff\nresDir: {a.spd}\n"
                    "tileset: {t} {s}\ntype: {Box}\nobj: 3 < >\n");
    data.getTileset("t")->addObjectId(3);
    std::shared_ptr<Map::Tileset> tileset = data.getTileset("t");
    data.clear();
    EXPECT_EQ(0u, data.getObjectCount());
    EXPECT_TRUE(data.isIdFree(3));
    EXPECT_EQ(0u, data.getTilesetCount());
    EXPECT_EQ(0u, tileset->getObjectIdCount());
    EXPECT_EQ(0u, data.getResourceDirectoryCount());
    EXPECT_EQ("Untitled", data.findMapProperty("Title")->getValueText());
    // Shapes take no value by assignment, and still start the next level afresh.
    EXPECT_EQ("vertex", data.findMapProperty("Zone")->getValueText());
    EXPECT_EQ(640.0, data.getMapWidth());
    EXPECT_EQ(OpenGL::Color(OpenGL::Color::darkGrey, 1.0f), data.getBackgroundColor());
}

// createObject makes a MapTileObject for a tileset-class type and a plain object otherwise. The
// first call with id 2 takes that id, so the second call with id 2 returns null.
TEST_F(MapDataTest, TilesetTypesMakeTileObjects) {
    EXPECT_TRUE(std::dynamic_pointer_cast<Map::MapTileObject>(
        data.createObject(data.getProfile()->findType("Floor"), 1)));
    EXPECT_FALSE(std::dynamic_pointer_cast<Map::MapTileObject>(
        data.createObject(data.getProfile()->findType("Box"), 2)));
    EXPECT_FALSE(data.createObject(data.getProfile()->findType("Box"), 2));
}

// A level author learns what was skipped and why: one line naming the file,
// the item and the reason; nothing for a level that reads cleanly.
TEST_F(MapDataTest, WhatIsSkippedIsToldWithItsItemAndReason) {
    // Each case pairs level text with the exact report output expected; an empty string means a
    // clean read.
    struct Case {
        const char* text;
        const char* line;
    };
    for (const Case& c : {Case{"type: {Box}\nobj: 4 < >\n", ""},
                          Case{"obj: 1 < >\n", "level.fhm: obj: 1: no valid \"type:\" before it\n"},
                          Case{"type: {Nothing}\n", "level.fhm: type: {Nothing}: no such type in the map profile\n"},
                          Case{"type: {Hidden}\nobj: 3 < >\n", "level.fhm: obj: 3: its type cannot be placed\n"},
                          Case{"type: {Box}\nobj: a < >\nobj: a < >\n", "level.fhm: obj: a: its id is taken\n"},
                          Case{"mapSiz:\n", "level.fhm: mapSiz:: not a key of a level file\n"},
                          Case{"mapProperty: {Nope} 1\n",
                               "level.fhm: mapProperty: {Nope}: no such map property in the map profile\n"},
                          Case{"resDir: {../../x.spd}\n",
                               "level.fhm: resDir: {../../x.spd}: lies outside the level's folder and the game's data\n"},
                          Case{"mapSize: (x,1)\nbgColor: #ffffffff\n",
                               "level.fhm: mapSize:: its value cannot be read: the rest of the file is skipped\n"}}) {
        std::ostringstream told;
        {
            // The inner block ends the report's and the map's lifetimes before told.str() is read.
            Misc::FileProblemReport report("level.fhm", told);
            MapData fresh(makeProfile());
            std::istringstream in(c.text);
            fresh.read(in, "", "", &report);
        }
        EXPECT_EQ(c.line, told.str()) << c.text;
    }
}

// Names are resolved against the level folder, levels/custom. "../../" leads back into the data
// folder and is kept. "../../../" leads above both and is dropped, as is an empty name.
// "sub/../deeper" is normalised to "deeper".
TEST_F(MapDataTest, ResourceListsStayInsideTheLevelOrDataFolder) {
    const std::string dataFolder = std::string(PROJECT_FIXTURE_DIR) + "/map";
    const std::string levelFolder = dataFolder + "/levels/custom";
    readLevel(data,
              "resDir: {own.spd}\n"
              "resDir: {sub/../deeper/list.snd}\n"
              "resDir: {../../shared.spd}\n"                // back in the data folder
              "resDir: {../../../outside.spd}\n"            // above both
              "resDir: {../../../../../../../etc/passwd}\n"
              "resDir: {}\n",
              dataFolder, levelFolder);
    ASSERT_EQ(3u, data.getResourceDirectoryCount());
    EXPECT_EQ(levelFolder + "/own.spd", data.getResourceDirectory(0));
    EXPECT_EQ(levelFolder + "/deeper/list.snd", data.getResourceDirectory(1));
    EXPECT_EQ(dataFolder + "/shared.spd", data.getResourceDirectory(2));

    // Without a data folder of its own the level may name only what lies beside it.
    MapData other(makeProfile());
    readLevel(other, "resDir: {../../shared.spd}\nresDir: {own.spd}\n", levelFolder, levelFolder);
    ASSERT_EQ(1u, other.getResourceDirectoryCount());
    EXPECT_EQ(levelFolder + "/own.spd", other.getResourceDirectory(0));
}

// Reads the data folder's real profile and sample level, with the map folder as the level folder.
TEST(SampleLevel, ReadsEveryObjectAndValueAsWritten) {
    std::shared_ptr<MapProfile> profile =
        std::make_shared<MapProfile>(std::string(PROJECT_DATA_DIR) + "/map/mapProfile.mpf");
    MapData data(profile);
    const std::string path = std::string(PROJECT_DATA_DIR) + "/map/sampleLevel.fhm";
    std::ifstream in(path.c_str());
    ASSERT_TRUE(in.is_open());
    data.read(in, "", std::string(PROJECT_DATA_DIR) + "/map");

    EXPECT_EQ("Sample Level", data.findMapProperty("Name")->getValueText());
    EXPECT_EQ("Puzzle", data.findMapProperty("Category")->getValueText());
    EXPECT_EQ("Clockwork Floors", data.findMapProperty("Author")->getValueText());
    EXPECT_EQ("true", data.findMapProperty("ShowStaticCollision")->getValueText());
    EXPECT_EQ(OpenGL::Color::fromInts(0x2e, 0x34, 0x40, 0xff),
              std::dynamic_pointer_cast<Property::ColorPackProperty>(data.findMapProperty("WallColor"))
                  ->getValue()
                  .getMainColor());
    EXPECT_EQ("#d8dcffff", data.findMapProperty("AmbientLight")->getValueText());
    EXPECT_EQ("#1a2030ff", data.findMapProperty("BGLightColor")->getValueText());
    EXPECT_EQ(0.75, std::dynamic_pointer_cast<Property::DoubleProperty>(data.findMapProperty("FlameBrightness"))
                        ->getValue());
    EXPECT_EQ("", data.findMapProperty("BGMusic")->getValueText());
    EXPECT_EQ(1280.0, data.getMapWidth());
    EXPECT_EQ(768.0, data.getMapHeight());
    EXPECT_EQ(OpenGL::Color::fromInts(0x14, 0x18, 0x20, 0xff), data.getBackgroundColor());
    EXPECT_EQ("tileset/stone", data.getTileset("stone")->getSpriteName());

    // Each expected object lists its id, type name, shape code and position. Positions are
    // compared with a tolerance because 1040/3 is not exact in binary.
    const struct {
        std::uint32_t id;
        const char* type;
        int shape;
        Vector2 position;
    } objects[] = {
        {0x1, "StaticColWall", Spatial::TypeAlignedBox, Vector2(640, 16)},
        {0x2, "StaticColWall", Spatial::TypeAlignedBox, Vector2(16, 400)},
        {0x3, "StaticColWall", Spatial::TypeAlignedBox, Vector2(1264, 400)},
        {0x4, "StaticColWall", Spatial::TypeAlignedBox, Vector2(640, 752)},
        {0x5, "StaticColWallIcy", Spatial::TypeAlignedBox, Vector2(480, 40)},
        {0x6, "StaticColGlass", Spatial::TypeAlignedBox, Vector2(808, 144)},
        {0xa, "StaticColCustom", Spatial::TypeAlignedBox, Vector2(1040, 168)},
        {0xb, "StaticColCustom", Spatial::TypeTriangle, Vector2(624, 1040.0 / 3.0)},
        {0xc, "WallColor", Spatial::TypeAlignedBox, Vector2(640, 16)},
        {0xd, "WallColor", Spatial::TypeTriangle, Vector2(624, 1040.0 / 3.0)},
        {0x10, "PlayerStart", Spatial::TypeVertex, Vector2(96, 64)},
        {0x11, "CustomMarker", Spatial::TypeVertex, Vector2(1184, 64)},
        {0x1e, "Tile", Spatial::TypeAlignedBox, Vector2(48, 48)},
        {0x1f, "Tile", Spatial::TypeAlignedBox, Vector2(80, 48)},
        {0x20, "Tile", Spatial::TypeAlignedBox, Vector2(112, 48)},
    };
    // The count check means the level holds no objects beyond this table.
    ASSERT_EQ(sizeof(objects) / sizeof(objects[0]), data.getObjectCount());
    for (const auto& expected : objects) {
        std::shared_ptr<MapObject> object = data.getObject(expected.id);
        ASSERT_TRUE(object) << expected.id;
        EXPECT_EQ(expected.type, object->getObjectType()->getName()) << expected.id;
        EXPECT_EQ(expected.shape, object->getShape()->getType()) << expected.id;
        EXPECT_NEAR(expected.position.x(), object->getPosition().x(), 1e-9) << expected.id;
        EXPECT_NEAR(expected.position.y(), object->getPosition().y(), 1e-9) << expected.id;
    }
    // Looks up the object's Friction property and reads it as a double.
    auto friction = [&](std::uint32_t id) {
        return std::dynamic_pointer_cast<Property::DoubleProperty>(data.getObject(id)->findProperty("Friction"))
            ->getValue();
    };
    EXPECT_EQ(0.3, friction(0xa));
    EXPECT_EQ(1.0, friction(0xb));
    EXPECT_EQ("exitDoor", data.getObject(0x11)->findProperty("MarkerName")->getValueText());
    std::shared_ptr<Map::MapTileObject> mirrored =
        std::dynamic_pointer_cast<Map::MapTileObject>(data.getObject(0x1f));
    ASSERT_TRUE(mirrored);
    EXPECT_TRUE(mirrored->isMirroredX());
    EXPECT_EQ("stone", mirrored->getTilesetName());
    EXPECT_EQ(Vector2(32, 0), std::dynamic_pointer_cast<Map::MapTileObject>(data.getObject(0x20))->getTileVertex(0));
}

// Reads the sample from an in-memory copy, then requires every object to write back exactly the
// record text the file holds for its id. Equal counts ensure no record was lost or added.
TEST(SampleLevel, ObjectRecordsWriteBackAsTheyStand) {
    std::shared_ptr<MapProfile> profile =
        std::make_shared<MapProfile>(std::string(PROJECT_DATA_DIR) + "/map/mapProfile.mpf");
    MapData data(profile);
    const std::string text = slurp(std::string(PROJECT_DATA_DIR) + "/map/sampleLevel.fhm");
    std::istringstream in(text);
    data.read(in, "");
    const std::map<std::uint32_t, std::string> records = recordsOf(text);
    ASSERT_EQ(records.size(), data.getObjectCount());
    Iterator::Iterator<std::shared_ptr<MapObject>> objects = data.getObjects();
    while (objects.hasNext()) {
        std::shared_ptr<MapObject> object = objects.next();
        auto record = records.find(object->getId());
        ASSERT_NE(records.end(), record) << object->getId();
        EXPECT_EQ(record->second, recordOf(*object));
    }
}
