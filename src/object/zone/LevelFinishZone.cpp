/*
 * Checks each phase 4 for the player in the zone's shape and runs the exit in two stages. First
 * contact while enabled marks it triggered, sets a finish time and hands the player's input to a
 * fixed walk; once world time passes that finish time, it dispatches the level-finished trigger a
 * single time.
 */
#include "object/zone/LevelFinishZone.h"

#include <algorithm>
#include <string>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GameAction.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/AbstractReceiveTrigger.h"
#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

LevelFinishZone::LevelFinishZone() : triggered(false), finished(false), walkDirection(0.0) {}

LevelFinishZone::~LevelFinishZone() {}

void LevelFinishZone::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    std::shared_ptr<const Spatial::SpatialObject2D> own = mapObject.getShape();
    // Without a shape the zone never triggers.
    if (own) shape = std::shared_ptr<const Spatial::SpatialObject2D>(own->clone());
    AbstractReceiveTrigger::parseObject(context);
    std::string action;
    if (TWMap::readMapObjectString(mapObject, "PlayerAction", action)) {
        // Any other action stands still; with no such property the direction stays 0.
        walkDirection = action == "MoveRight" ? 1.0 : action == "MoveLeft" ? -1.0 : 0.0;
    }
}

bool LevelFinishZone::isEnabled() const { return !hasSenders() || isSignalOn(); }

bool LevelFinishZone::touchesPlayer() const {
    const ScriptedPlayer* player = ScriptedPlayer::getInstance();
    // Filled by getBounds; a player without bounds never touches the zone.
    Spatial::AlignedBox2D box{Math::Vector2(), Math::Vector2()};
    return player && player->getBounds(box) && box.intersects(*shape);
}

void LevelFinishZone::takeThePlayerOut() {
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    if (!player) return;
    player->setDirected(true);
    player->setDirectedInput(Input::moveRightAction, walkDirection > 0.0);
    player->setDirectedInput(Input::moveLeftAction, walkDirection < 0.0);
    // A look target 1000 units ahead in the walk direction, or a zero vector when standing.
    player->setDirectedLookVector(Math::Vector2(walkDirection * 1000.0, 0.0));
}

void LevelFinishZone::updatePhase4(World::PhaseContext&) {
    const World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    if (!triggered) {
        if (!shape || !isEnabled() || !touchesPlayer()) return;
        triggered = true;
        // Clamped from 0 to an hour: a setting of -5 gives 0, one of 5,000,000 gives 3,600,000.
        const std::int32_t delay = std::min(
            maxFinishDelayMilliseconds, std::max(0, Setting::findSetting("levelEnd.finishFadeDelay").getInt()));
        finishTime = world->getTime() + Timing::Time(delay);
        takeThePlayerOut();
    } else if (!finished && world->getTime() > finishTime) {
        finished = true;
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchTrigger(Event::LevelFinishedTrigger);
    }
}

// Only the object is set; the rest of the created record stays default.
TWMap::CreatedObject createLevelFinishZone(const Map::MapObject&) {
    TWMap::CreatedObject created;
    created.object = std::make_shared<LevelFinishZone>();
    return created;
}

}  // namespace TWObject
}  // namespace Project
