/*
 * Chooses a display class from the map object's type name. Both names of a pair give the same
 * class. Any other name gives an empty pointer, which callers must check.
 */
#include "signal/logic/SignalDisplayFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/logic/SignalLED.h"
#include "signal/logic/SignalPathRenderable.h"

namespace Project {
namespace TWRender {

std::shared_ptr<SignalDisplay> createSignalDisplay(const Map::MapObject& mapObject) {
    const std::string& name = mapObject.getObjectType()->getName();
    if (name == "SignalLED" || name == "SignalLEDAlt") return std::make_shared<SignalLED>();
    if (name == "SignalPath" || name == "SignalPathAlt") return std::make_shared<SignalPathRenderable>();
    return std::shared_ptr<SignalDisplay>();
}

}  // namespace TWRender
}  // namespace Project
