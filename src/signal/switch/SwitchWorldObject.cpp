/*
 * Lets a Switch live in the world: being added, the phase-4 update, parsing and a reset each pass
 * straight on to the matching switch method.
 */
#include "signal/switch/SwitchWorldObject.h"

#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

SwitchWorldObject::SwitchWorldObject() {}

SwitchWorldObject::~SwitchWorldObject() {}

void SwitchWorldObject::addedToWorld(World::GameWorld&) { startInWorld(); }

void SwitchWorldObject::updatePhase4(World::PhaseContext&) { updateSwitch(); }

void SwitchWorldObject::parse(TWMap::ParseContext& context) {
    // The position is stored before the switch parses its own parameters.
    position = context.mapObject->getPosition();
    parseSwitch(context);
}

void SwitchWorldObject::reset() { resetSwitch(); }

}  // namespace TWObject
}  // namespace Project
