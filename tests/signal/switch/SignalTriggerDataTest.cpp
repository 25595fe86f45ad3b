// The game's own data for pressure plates, trigger volumes and kepler
// bodies: their types, shape lists and settings, and a plate made of them
// that a crate presses and that rises again when it is freed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "object/ObjectFactories.h"
#include "object/fixture/KeplerBodyFixture.h"
#include "signal/switch/PressurePlate.h"
#include "signal/SignalFactories.h"
#include "signal/switch/SignalTriggerFactory.h"
#include "signal/switch/TriggerVolume.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::TestBox;

namespace {

// Every test reads the real data directory named by PROJECT_DATA_DIR. Before each test the fixture
// switches the headless level onto the game's settings and shape lists and registers the sprite
// resource map type. The first four tests read data only: the kinds of settings, plate and body
// geometry, sprite and sound files on disk, and type ancestry in the map profile. The last two
// load levels and step the world to watch plates, volumes and kepler bodies act. Lookups by name
// return an empty pointer when nothing matches, so each test asserts on the result before using
// it.
const std::string dataDir = PROJECT_DATA_DIR;

// The game's settings and shape lists in a headless level.
class GameData : public ::testing::Test {
protected:
    // useGameData is asserted first, so a level without its data stops the test here and does not
    // fail later on a missing setting.
    void SetUp() override {
        ASSERT_TRUE(level.useGameData(true));
        Texture::SpriteResourceMap::registerResourceType();
    }

    // Returns null when no shape list of that name is registered; callers assert on the result.
    std::shared_ptr<const Spatial::ShapeList> shapes(const std::string& name) {
        return Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, name);
    }

    HeadlessLevel level;
};

TEST_F(GameData, EverySettingThePlatesAndFixturesReadIsANumber) {
    for (const char* key :
         {"pressurePlate.signalDelaySteps", "pressurePlate.depressThreshhold", "pressurePlate.playSoundReadyDist",
          "pressurePlate.maxForce", "pressurePlate.motorSpeed", "pressurePlate.lockedForce",
          "pressurePlate.numMultiSources", "render.bgObjectDepth", "render.frontObjectDepth",
          "crossbow.kepler.refAccel", "crossbow.kepler.refDist"}) {
        // Only the kind of each value is checked, not its range. The key is streamed into the
        // failure message so that the bad key is named.
        EXPECT_TRUE(level.settings->get(key).isNumber()) << key;
    }
}

TEST_F(GameData, PlateShapesHaveABodyAndAPathDown) {
    for (const char* name : {"object/pressurePlate/locking", "object/pressurePlate/nonLocking"}) {
        std::shared_ptr<const Spatial::ShapeList> list = shapes(name);
        ASSERT_TRUE(list) << name;
        bool solid = false;
        double travel = 0;
        for (std::uint32_t i = 0; i < list->getEntryCount(); ++i) {
            const Spatial::ShapeList::ShapeListShape& entry = list->getEntry(i);
            // The entry named "constraint" is the plate's slide path. It must be a non-solid line
            // segment that points downward (negative y), and its length is the plate's travel.
            // Every other entry only counts toward solidity, and one solid entry is enough.
            if (entry.shape && entry.shape->getName() == "constraint") {
                auto* segment = dynamic_cast<const Spatial::LineSegment2D*>(list->getShape(i));
                ASSERT_TRUE(segment) << name;
                EXPECT_FALSE(entry.solid) << name;
                travel = segment->getLength();
                EXPECT_LT(segment->getVector().y(), 0.0) << name;
            } else {
                solid = solid || entry.solid;
            }
        }
        EXPECT_TRUE(solid) << name;
        // Travel must exceed twice the sound-ready distance. For example, a ready distance of 3
        // needs more than 6 units of travel.
        EXPECT_GT(travel, 2 * level.settings->get("pressurePlate.playSoundReadyDist").getDouble()) << name;
    }
    ASSERT_TRUE(shapes("object/fixture/keplerBody"));
    // For the kepler body, only the first entry of its shape list has to be solid.
    EXPECT_TRUE(shapes("object/fixture/keplerBody")->getEntry(0).solid);
}

TEST_F(GameData, TheirSpritesAndSoundsAreListedWithTheirFiles) {
    // Both lists must load before any sprite or sound can be found by name below.
    ASSERT_TRUE(level.resources->getResourceMap(Resource::spriteType)->loadList(dataDir + "/sprites.spd", false));
    ASSERT_TRUE(level.resources->getResourceMap(Resource::soundType)->loadList(dataDir + "/sound/sounds.snd", false));
    std::error_code error;
    for (const char* name : {"object/pressurePlate/locking", "object/pressurePlate/nonLocking",
                             "object/fixture/keplerBody/shell", "object/fixture/keplerBody/core"}) {
        auto sprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
        ASSERT_TRUE(sprite) << name;
        // The error_code overload does not throw, so a missing path yields false and the test
        // fails with the sprite's name. Only the color layer file is checked.
        EXPECT_TRUE(std::filesystem::is_regular_file(sprite->getLayerFile(Texture::Sprite::colorLayer), error)) << name;
    }
    for (const char* name : {"mechanism/pressurePlate/up", "mechanism/pressurePlate/down"}) {
        auto sound = Resource::findResourceAs<Audio::Sound>(Resource::soundType, name);
        ASSERT_TRUE(sound) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(sound->getProfile().getFile(), error)) << name;
    }
}

TEST_F(GameData, TheProfileKnowsThePlatesVolumesAndKeplerBodies) {
    // findType returns null for an unknown name, so each type is asserted before it is
    // dereferenced.
    Map::MapProfile profile(dataDir + "/map/mapProfile.mpf");
    for (const char* plate : {"LockingPressurePlate", "NonLockingPressurePlate"}) {
        ASSERT_TRUE(profile.findType(plate)) << plate;
        EXPECT_TRUE(profile.findType(plate)->hasAncestor("PressurePlate"));
        EXPECT_TRUE(profile.findType(plate)->isKindOf("SignalTrigger"));
    }
    ASSERT_TRUE(profile.findType("TriggerVolume"));
    EXPECT_TRUE(profile.findType("TriggerVolume")->isKindOf("SignalTrigger"));
    ASSERT_TRUE(profile.findType("KeplerBodyFixture"));
    EXPECT_TRUE(profile.findType("KeplerBodyFixture")->isKindOf("AnchorableFixture"));
}

// With the game's values a crate presses a plate, the plate locks, and once
// the crate is gone and the plate unlocked it rises clear of the threshold
// before the delay could lock it again.
TEST_F(GameData, ACratePressesAPlateThatRisesWhenFreed) {
    // Only the plate factory and a TestBox factory for holdables are set. The crate starts at y
    // 130, which is 30 units above the plate at y 100.
    level.setFactory("SignalTrigger", &TWObject::createSignalTrigger);
    level.setFactory("Holdable", LevelTest::makes<TestBox>(TestBox::Setup()));
    level.load(
        "mapSize: (1024,768)\n"
        "type: {TestBox}\nobj: 1 < origin: (200,130) >\n"
        "type: {LockingPressurePlate}\nobj: 5 < origin: (200,100) >\n");
    std::shared_ptr<TWObject::PressurePlate> plate = level.object<TWObject::PressurePlate>(5);
    std::shared_ptr<TestBox> crate = level.object<TestBox>(1);
    ASSERT_TRUE(plate && crate && plate->getJoint());
    // Over 120 steps the crate falls, presses the plate down, and the locking plate locks and
    // signals.
    level.step(120);
    EXPECT_TRUE(plate->isLocked());
    EXPECT_TRUE(plate->isSignalOn());

    // The crate is taken out of the world before the test drops its own reference. The plate is
    // unlocked only after that, because a locked plate stays down.
    level.world->removeObject(crate.get());
    crate.reset();
    plate->unlock();
    level.step(60);
    EXPECT_FALSE(plate->isLocked());
    EXPECT_FALSE(plate->isSignalOn());
    // A joint translation within 0.5 of zero means the plate is back at its rest position.
    EXPECT_NEAR(0.0, plate->getJoint()->getTranslation(), 0.5);
}

// The story level of the plate, built by the game's own factories: a crate
// dropped onto the plate (which does not lock, so that the crate must stay)
// lights the core hanging from it (which sinks with the plate) and, through
// the volume above the plate, the other core.
TEST_F(GameData, TheWeightLevelLightsItsCoresWhenACrateLands) {
    level.useLayerFactories(&TWSignal::registerSignalFactories, {"SignalTrigger"});
    level.useLayerFactories(&TWObject::registerObjectFactories, {"AnchorableFixture"});
    std::ifstream file(dataDir + "/level/story/weight.fhm");
    std::stringstream text;
    text << file.rdbuf();
    // The real signal and object factories build the story level's plates, volumes and fixtures
    // from its own text.
    level.load(text.str());
    // The objects are looked up by the ids that the weight level gives them.
    std::shared_ptr<TWObject::PressurePlate> plate = level.object<TWObject::PressurePlate>(0x30);
    std::shared_ptr<TWObject::TriggerVolume> volume = level.object<TWObject::TriggerVolume>(0x31);
    std::shared_ptr<TWObject::KeplerBodyFixture> hanging = level.object<TWObject::KeplerBodyFixture>(0x40);
    std::shared_ptr<TWObject::KeplerBodyFixture> other = level.object<TWObject::KeplerBodyFixture>(0x41);
    ASSERT_TRUE(plate && volume && hanging && other);
    EXPECT_FALSE(plate->isLocking());
    EXPECT_EQ(TWObject::TriggerVolume::AnyPropOrListed, volume->getTriggerType());
    // With nothing on the plate for 30 steps, both cores stay off, and restY records where the
    // hanging core rests.
    level.step(30);
    EXPECT_FALSE(hanging->isActive());
    EXPECT_FALSE(other->isActive());
    const double restY = hanging->getCenter().y();

    auto crate = std::make_shared<TestBox>(TestBox::Setup());
    // The crate is dropped at x 688, the same x as the hanging core.
    crate->position = Math::Vector2(688, 120);
    level.world->addObject(crate, true);
    level.step(90);
    EXPECT_TRUE(plate->isSignalOn());
    EXPECT_TRUE(hanging->isActive());
    EXPECT_TRUE(other->isActive());
    // The core sinks with the plate: its y must be restY minus 10, within 0.5, while its x stays
    // at 688.
    EXPECT_NEAR(restY - 10.0, hanging->getCenter().y(), 0.5);
    EXPECT_NEAR(688.0, hanging->getCenter().x(), 1e-6);
}

}  // namespace
