/*
 * Maps a map object's type name to a fresh data trigger by exact string comparison, with the first
 * match winning, and wraps the result for the level loader. Only the created object is filled in;
 * the other fields of CreatedObject keep their defaults.
 */
#include "signal/trigger/DataTriggerFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/trigger/DirectedModeEnableTrigger.h"
#include "signal/trigger/DirectedModeInputSetTrigger.h"
#include "signal/trigger/DirectedModeLookPosTrigger.h"
#include "signal/trigger/DirectedModeResetStateTrigger.h"
#include "signal/trigger/ForceViewHeightTrigger.h"
#include "signal/trigger/LevelEndTrigger.h"
#include "signal/trigger/ProgressiveMessageTrigger.h"
#include "signal/trigger/TutorialMessageTrigger.h"

namespace Project {
namespace TWObject {

// Each trigger comes back unparsed, with its constructor defaults.
std::shared_ptr<DataTrigger> createDataTrigger(const Map::MapObject& mapObject) {
    const std::string& type = mapObject.getObjectType()->getName();
    if (type == "TutorialMessageTrigger") return std::make_shared<TutorialMessageTrigger>();
    if (type == "ProgressiveMessageTrigger") return std::make_shared<ProgressiveMessageTrigger>();
    if (type == "DirectedModeEnableTrigger") return std::make_shared<DirectedModeEnableTrigger>();
    if (type == "DirectedModeInputSetTrigger") return std::make_shared<DirectedModeInputSetTrigger>();
    if (type == "DirectedModeLookPosTrigger") return std::make_shared<DirectedModeLookPosTrigger>();
    if (type == "DirectedModeResetStateTrigger") return std::make_shared<DirectedModeResetStateTrigger>();
    if (type == "LevelEndTrigger") return std::make_shared<LevelEndTrigger>();
    if (type == "ForceViewHeightTrigger") return std::make_shared<ForceViewHeightTrigger>();
    // Any other name, including a differently cased one such as "levelendtrigger", yields an empty
    // pointer rather than a failure.
    return std::shared_ptr<DataTrigger>();
}

TWMap::CreatedObject createDataTriggerObject(const Map::MapObject& mapObject) {
    TWMap::CreatedObject created;
    // An unknown type leaves created.object empty, and that is what the loader receives.
    created.object = createDataTrigger(mapObject);
    return created;
}

}  // namespace TWObject
}  // namespace Project
