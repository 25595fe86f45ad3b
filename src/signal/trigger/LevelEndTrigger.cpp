/*
 * Ends the level on firing. It first adjusts the fade settings from a duration read at parse, then
 * dispatches the level-finished trigger.
 */
#include "signal/trigger/LevelEndTrigger.h"

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

// A one-second fade unless the map gives "FadeDuration".
LevelEndTrigger::LevelEndTrigger() : fadeDuration(static_cast<std::int32_t>(1000)) {}

LevelEndTrigger::~LevelEndTrigger() {}

void LevelEndTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    TWMap::readMapObjectTime(*context.mapObject, "FadeDuration", fadeDuration);
}

void LevelEndTrigger::fire() {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    // A zero or negative duration, or no setting manager, leaves both settings as they are; the
    // level still finishes.
    if (settings && fadeDuration > Timing::Time()) {
        const Timing::Time fade = fadeDuration < Timing::Time(maxFadeMilliseconds) ? fadeDuration
                                                                                      : Timing::Time(maxFadeMilliseconds);
        // For a 2 s fade the rate is 0.5 and the delay is 3000 ms; a request longer than an hour
        // is cut to 3600000 ms, giving a delay of 3601000.
        settings->set("render.screenFadeRate", Setting::SettingValue(1.0 / fade.getSeconds()));
        settings->set("levelEnd.finishDelay", Setting::SettingValue(fade.getMilliseconds() + 1000));
    }
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::LevelFinishedTrigger);
}

}  // namespace TWObject
}  // namespace Project
