// Arbitrary bytes as a custom level, built through the game's own object
// factories and stepped for a few frames, as the game does once Start Level
// is pressed: custom levels come from anyone. The reader alone is fuzzed by
// MapData; this one reaches what a level's numbers, counts and wiring do to
// the objects, the physics and the signals. The story levels are the seeds.
//
// Runs without a window or sound: the game's settings and map profile from
// data/, the managers the level's objects ask for, and the world's phases in
// the game loop's order.

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "effect/BGLightManager.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/LevelObjectFactories.h"
#include "gameworld/GameWorld.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/TWMapParser.h"
#include "player/GlobalPlayerManager.h"

using namespace Project;

namespace {

const int framesPerInput = 5;

// What lives for the whole run, as the game keeps it.
struct Game {
    Game() {
        if (chdir(PROJECT_DATA_DIR) != 0) std::abort();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWGame::registerLevelObjectFactories(*factories);
        lights = std::make_shared<TWRender::BGLightManager>();
        TWRender::BGLightManager::setInstance(lights);
        players = std::make_shared<TWPlayer::GlobalPlayerManager>();
        TWPlayer::GlobalPlayerManager::setInstance(players);
        players->createPlayerParts();
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::shared_ptr<TWRender::BGLightManager> lights;
    std::shared_ptr<TWPlayer::GlobalPlayerManager> players;
    std::shared_ptr<World::GameWorld> world;
};

void step(World::GameWorld& world) {
    using namespace World;
    const Timing::Time time(17);
    world.runFixedStep(time, time);
    world.runPhase(EffectPhase, time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream told;
    {
        Misc::FileProblemReport report("level.fhm", told);
        TWMap::TWMapParser parser;
        game.world->applySettings();
        parser.readMapData(in, "level/custom", &report);
        parser.buildWorld(*game.world, &report);
        parser.reset();
    }
    game.players->spawnPlayer(*game.world);
    for (int frame = 0; frame < framesPerInput; ++frame) step(*game.world);
    game.world->clear();
    return 0;
}
