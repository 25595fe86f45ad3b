#include "signal/switch/Switch.h"

#include <memory>

#include "foundation/setting/ClassSettingHandle.h"
#include "gameworld/GameWorld.h"
#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWObject {

namespace {

// Shared by every switch and read at every use, so a settings reload acts at
// once; taken again by each new switch while it holds no number.
Setting::ClassSettingHandle buttonSteps("switch.buttonSteps");

std::uint32_t currentStep() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getStepCount() : 0;
}

}  // namespace

Switch::Switch() : switchType(Toggle), on(false), onAtStart(false), onStep(0) {
    setReportsChanges(true);
    buttonSteps.bindUntilNumeric();
    addSlot("turnOn");
    addSlot("turnOff");
    addSlot("toggle");
}

Switch::~Switch() {}

bool Switch::isSignalOn() const { return on; }

void Switch::setOn(bool value) {
    if (value == on) return;
    if (value) onStep = currentStep();
    on = value;
    signalChanged();
    onSwitched();
}

void Switch::onSwitched() {}

void Switch::onSlotSignal(const std::string& slotName) {
    if (slotName == "turnOn") {
        setOn(true);
    } else if (slotName == "turnOff") {
        setOn(false);
    } else {
        setOn(!on);
    }
}

bool Switch::acceptsUse() const { return switchType == Toggle || !on; }

void Switch::updateSwitch() {
    updateSlots();
    if (!on || switchType != Button) return;
    // An unsigned difference, so that a step count that wrapped still counts
    // forward; a negative setting ends the press at once.
    const std::int64_t elapsed = static_cast<std::uint32_t>(currentStep() - onStep);
    if (elapsed > static_cast<std::int64_t>(buttonSteps->getInt())) setOn(false);
}

void Switch::startInWorld() {
    onStep = currentStep();
    if (onAtStart) setOn(true);
}

void Switch::resetSwitch() { setOn(onAtStart); }

void Switch::parseSwitch(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    std::string type;
    TWMap::readMapObjectString(mapObject, "SwitchType", type);
    if (type == "Permanent") {
        switchType = Permanent;
    } else if (type == "Button") {
        switchType = Button;
    } else {
        switchType = Toggle;
    }
    TWMap::readMapObjectBool(mapObject, "OnAtStart", onAtStart);
    std::shared_ptr<TWSignal::SignalSender> sender = std::dynamic_pointer_cast<TWSignal::SignalSender>(context.object);
    if (sender && context.signalParser) context.signalParser->addSender(mapObject, sender);
}

}  // namespace TWObject
}  // namespace Project
