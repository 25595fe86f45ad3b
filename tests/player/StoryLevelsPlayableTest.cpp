// The first floor's story levels as the game loads them: a player who runs
// right and jumps whenever a wall stops them reaches each level's exit over
// its slopes and ledges.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/iterator/Iterator.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/TWMapParser.h"
#include "player/PlayerObjectRegistration.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;

namespace {

// The map profile and the level lists are named relative to data/.
class InDataFolder {
public:
    InDataFolder() : ok(getcwd(previous, sizeof(previous)) != nullptr && chdir(PROJECT_DATA_DIR) == 0) {}
    ~InDataFolder() {
        if (ok && chdir(previous) != 0) ok = false;
    }
    bool ok;

private:
    char previous[4096];
};

// The box of the level's finish zone; an empty box at the origin without one.
Spatial::AlignedBox2D finishZone(const Map::MapData& map) {
    Iterator::Iterator<std::shared_ptr<Map::MapObject>> objects = map.getObjects();
    while (objects.hasNext()) {
        std::shared_ptr<Map::MapObject> object = objects.next();
        if (object->getObjectType()->getName() == "LevelFinishZone") return Spatial::AlignedBox2D(*object->getShape());
    }
    return Spatial::AlignedBox2D(Vector2(), Vector2());
}

TEST(StoryLevelsPlayableTest, RunningAndJumpingReachesEachExit) {
    InDataFolder inData;
    ASSERT_TRUE(inData.ok);
    for (const char* path : {"level/story/lobby.fhm", "level/story/steps.fhm", "level/story/landing.fhm"}) {
        SCOPED_TRACE(path);
        PlayerWorld w;
        auto factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWPlayer::registerPlayerObjects(*factories);
        TWMap::TWMapParser parser;
        std::ifstream in(path);
        ASSERT_TRUE(in);
        parser.readMapData(in, "level/story");
        const Spatial::AlignedBox2D exit = finishZone(parser.getMapData());
        ASSERT_GT(exit.getWidth(), 0.0);
        w.manager->createPlayerParts();
        parser.buildWorld(*w.world);
        w.manager->spawnPlayer(*w.world);

        // Sixty seconds of play at most.
        w.hold(Input::moveRightAction, true);
        int jumpFor = 0;
        int jumps = 0;
        bool reached = false;
        for (int step = 0; step < 3600 && !reached; ++step) {
            const bool stopped = w.physics()->isOnGround() && std::fabs(w.velocity().x()) < 30.0;
            if (jumpFor == 0 && stopped && step > 30) {
                jumpFor = 25;
                ++jumps;
            }
            w.hold(Input::jumpAction, jumpFor > 0);
            if (jumpFor > 0) --jumpFor;
            w.step();
            reached = exit.containsPoint(w.position());
        }
        EXPECT_TRUE(reached) << "stopped at " << w.position().x() << ", " << w.position().y();
        EXPECT_LT(jumps, 10);
    }
}

}  // namespace
