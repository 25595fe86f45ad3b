// What a level's admission lets through of what is only drawn, of lights
// and of long texts, and the lines it tells of what it refused or cut.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/LevelLimits.h"
#include "level/parser/LevelAdmission.h"
#include "support/LevelObjectTestSupport.h"

using namespace Project;
using Map::LevelLimits;
using Math::Vector2;
using TWMap::LevelAdmission;

namespace {

// Builds a map object of the named type shaped as a box from (x, y) to (x + w, y + h). A null
// object from mapObject is passed through so callers can ASSERT on it.
std::shared_ptr<Map::MapObject> boxObject(const std::string& type, std::uint32_t id, double x, double y, double w,
                                          double h) {
    std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(type, {}, id);
    if (object) object->setShapeIfAllowed(Spatial::AlignedBox2D(Vector2(x, y), Vector2(x + w, y + h)));
    return object;
}

// The cast result is dereferenced unchecked, so the object must hold a string property of that
// name.
Property::StringProperty& text(const Map::MapObject& object, const char* name) {
    return *std::dynamic_pointer_cast<Property::StringProperty>(object.findProperty(name));
}

std::shared_ptr<Map::MapObject> pointObject(const std::string& type, std::uint32_t id, double x, double y) {
    std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(type, {}, id);
    if (object) object->setPosition(Vector2(x, y));
    return object;
}

TEST(LevelAdmission, WhatIsOnlyDrawnPilesFewDeepButTilesEdgeToEdgeNeverCount) {
    const std::uint32_t drawn = LevelLimits::maxDrawnStack;
    struct Case {
        const char* what;
        const char* type;
        const char* kind;
        double size;   // square objects this wide (0: placed by a point),
        double step;   // a grid of across by across this far apart,
        int across;
        double shift;  // each layer moved this far from the one before
        int layers;
        std::uint32_t refused;
    } cases[] = {
        {"tiles on one place", "Tile", "Tile", 32, 0, 1, 0, 40, 40 - drawn},
        {"tiles a hair apart", "Tile", "Tile", 32, 0, 1, 0.5, 40, 40 - drawn},
        {"screens on one place", "MessageScreenSingle", "DisplayObject", 300, 0, 1, 0, 20, 20 - drawn},
        {"wall colours on one place", "WallColor", "WallColor", 64, 0, 1, 0, 17, 17 - drawn},
        // Laid as a level lays them: each layer a grid of tiles that touch.
        {"tiles edge to edge, as deep as a place may be", "Tile", "Tile", 32, 32, 6, 0, static_cast<int>(drawn), 0},
        {"half tiles edge to edge, two layers", "Tile", "Tile", 16, 16, 6, 0, 2, 0},
        // Signal displays pile as deep as walls.
        {"signal lights on one point", "SignalLED", "SignalDisplay", 0, 0, 1, 0, 200, 200 - LevelLimits::maxStack},
    };
    // A fresh admission for each case keeps refusal counts from carrying over between cases.
    for (const Case& c : cases) {
        LevelAdmission admission(4096, 4096);
        std::uint32_t id = 1;
        for (int layer = 0; layer < c.layers; ++layer) {
            for (int i = 0; i < c.across * c.across; ++i, ++id) {
                // Worked example: with across 6 and step 32, i = 7 lands at column 1, row 1, so x
                // = y = 132, and each layer moves the grid right by shift.
                const double x = 100 + (i % c.across) * c.step + layer * c.shift;
                const double y = 100 + (i / c.across) * c.step;
                std::shared_ptr<Map::MapObject> object =
                    c.size > 0 ? boxObject(c.type, id, x, y, c.size, c.size) : pointObject(c.type, id, x, y);
                ASSERT_TRUE(object) << c.what;
                admission.admit(*object, c.kind);
            }
        }
        // Signal displays are refused under the ordinary stacked reason with the maxStack limit,
        // and every other kind under stackedDrawn.
        const LevelAdmission::Reason reason =
            std::string(c.kind) == "SignalDisplay" ? LevelAdmission::stacked : LevelAdmission::stackedDrawn;
        // The refused count is the number of objects past the limit, so 40 tiles on one place
        // refuse 40 minus maxDrawnStack.
        EXPECT_EQ(c.refused, admission.getRefusedCount(reason)) << c.what;
    }
}

TEST(LevelAdmission, LightsPastTheTotalAreRefusedTorchesAmongThem) {
    LevelAdmission admission(8192, 8192);
    std::uint32_t id = 1;
    // Spread apart: only the total refuses them. A refused light leaves
    // room for none.
    for (int i = 0; i < 300; ++i, ++id) {
        // Types repeat every three, and all are admitted as AnchorableFixture.
        const char* type = i % 3 == 0 ? "BasicTorch" : i % 3 == 1 ? "ReceiverTorch" : "LightSourceFixture";
        // A grid 40 columns wide with 100 units between points keeps the lights apart, so only the
        // total can refuse them.
        std::shared_ptr<Map::MapObject> light = pointObject(type, id, 100 + (i % 40) * 100, 100 + (i / 40) * 100);
        ASSERT_TRUE(light);
        // admit returns whether the object was accepted, and only the first maxLights lights are.
        EXPECT_EQ(i < static_cast<int>(LevelLimits::maxLights), admission.admit(*light, "AnchorableFixture")) << i;
    }
    EXPECT_EQ(300 - LevelLimits::maxLights, admission.getRefusedCount(LevelAdmission::tooManyLights));
    // Other fixtures are no lights.
    std::shared_ptr<Map::MapObject> emitter = pointObject("LaserEmitter", id, 50, 50);
    ASSERT_TRUE(emitter);
    // The laser emitter is accepted even though the light total is full, because only light types
    // count toward it.
    EXPECT_TRUE(admission.admit(*emitter, "AnchorableFixture"));
}

TEST(LevelAdmission, LongTextsOfAdmittedObjectsAreCutOnACharacter) {
    LevelAdmission admission(1024, 1024);
    const std::string euro = "\xE2\x82\xAC";
    // A three-byte character straddling the limit goes whole.
    const std::string straddling = std::string(LevelLimits::maxTextBytes - 1, 'a') + euro + "tail";
    std::shared_ptr<Map::MapObject> hint = LevelObjectTest::mapObject("TutorialMessageTrigger", {}, 1);
    ASSERT_TRUE(hint);
    text(*hint, "Message").setValue(straddling);
    EXPECT_TRUE(admission.admit(*hint, ""));
    // The cut keeps maxTextBytes - 1 bytes, because the whole next character would cross the
    // limit.
    EXPECT_EQ(std::string(LevelLimits::maxTextBytes - 1, 'a'), text(*hint, "Message").getValue());

    // The texts of a list too; one exactly at the limit stays whole.
    std::shared_ptr<Map::MapObject> screen = boxObject("MessageScreenQueued", 2, 100, 100, 300, 100);
    ASSERT_TRUE(screen);
    auto* list = dynamic_cast<Property::PropertyList*>(screen->findProperty("Messages").get());
    ASSERT_NE(nullptr, list);
    const std::string exact(LevelLimits::maxTextBytes, 'b');
    // One item is exactly at the limit and the other passes it by one byte plus a character; both
    // end as the exact text.
    for (const std::string& text : {exact, exact + "c" + euro}) {
        ASSERT_TRUE(list->addItem(Property::StringProperty("", text)));
    }
    EXPECT_TRUE(admission.admit(*screen, "DisplayObject"));
    for (std::uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(exact, list->getItemAs<Property::StringProperty>(i)->getValue()) << i;
    }

    // A short text is left alone and counts for nothing.
    std::shared_ptr<Map::MapObject> shortHint = LevelObjectTest::mapObject("TutorialMessageTrigger", {}, 3);
    text(*shortHint, "Message").setValue(euro);
    EXPECT_TRUE(admission.admit(*shortHint, ""));
    EXPECT_EQ(euro, text(*shortHint, "Message").getValue());
    // The two cuts are the first hint's message and the second list item.
    EXPECT_EQ(2u, admission.getRefusedCount(LevelAdmission::textCut));
}

TEST(LevelAdmission, EachReasonIsToldOnceWithTheFirstObjectAndTheCount) {
    LevelAdmission admission(8192, 8192);
    // Twenty tiles on one square, so the ones past maxDrawnStack are refused.
    for (std::uint32_t id = 1; id <= 20; ++id) admission.admit(*boxObject("Tile", id, 64, 64, 32, 32), "Tile");
    // maxLights + 2 lights on a 50-column grid, so exactly two are refused.
    for (std::uint32_t i = 0; i <= LevelLimits::maxLights + 1; ++i) {
        admission.admit(*pointObject("LightSourceFixture", 0x100 + i, 100 + (i % 50) * 100, 100 + (i / 50) * 100),
                        "AnchorableFixture");
    }
    std::shared_ptr<Map::MapObject> hint = LevelObjectTest::mapObject("TutorialMessageTrigger", {}, 0x400);
    text(*hint, "Message").setValue(std::string(LevelLimits::maxTextBytes + 1, 'x'));
    admission.admit(*hint, "");

    std::ostringstream out;
    {
        Misc::FileProblemReport report("level.fhm", out);
        admission.tell(report);
    }
    const std::string drawn = std::to_string(LevelLimits::maxDrawnStack);
    const std::string lights = std::to_string(LevelLimits::maxLights);
    const std::string bytes = std::to_string(LevelLimits::maxTextBytes);
    // tell writes one line per reason, giving the file, the first refused object's id and the
    // total count for that reason, with "object" in the singular for a count of one.
    EXPECT_EQ("level.fhm: obj: 11: overlaps " + drawn +
                  " objects of its kind already drawn: not built (4 objects in all)\n"
                  "level.fhm: obj: 200: the level has " + lights +
                  " lights, the most it may: not built (2 objects in all)\n"
                  "level.fhm: obj: 400: holds a text longer than " + bytes +
                  " bytes: cut to that (1 object in all)\n",
              out.str());
}

}  // namespace
