/*
 * Connects the level loader's object categories and type names to the functions that build the
 * signal objects. Most entries are category factories handed straight to the registry, some
 * wrapped so their result becomes a created object. The four switch props are registered as type
 * factories, so only those exact type names get a holdable switch. Each factory receives the map
 * object being loaded.
 */
#include "signal/SignalFactories.h"

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "signal/logic/PlayerStatusSender.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalComponentFactory.h"
#include "signal/logic/SignalDisplay.h"
#include "signal/logic/SignalDisplayFactory.h"
#include "signal/switch/ImpactSwitchHoldable.h"
#include "signal/switch/SignalTriggerFactory.h"
#include "signal/switch/SwitchFactory.h"
#include "signal/switch/ZapSwitchHoldable.h"
#include "signal/trigger/CustomAnimTriggerFactory.h"
#include "signal/trigger/DataTriggerFactory.h"
#include "signal/trigger/MessageScreenFactory.h"

namespace Project {
namespace TWSignal {

namespace {

// A component is its own input and output: the loader registers both, and
// its slots when it has any.
TWMap::CreatedObject createComponent(const Map::MapObject& mapObject) {
    // The component to build is chosen by the map object's type name alone; none of its other
    // properties are read here.
    return TWMap::makeCreatedObject(createSignalComponent(mapObject.getObjectType()->getName()));
}

// One template serves both holdable switch kinds. Each instance ignores the map object and builds
// a default-constructed T.
template <typename T>
TWMap::CreatedObject createSwitchHoldable(const Map::MapObject&) {
    return TWMap::makeCreatedObject(std::make_shared<T>());
}

}  // namespace

void registerSignalFactories(TWMap::ObjectFactoryRegistry& registry) {
    // Category factories; a lambda wraps each builder whose own result is not already a created
    // object.
    registry.setFactory("SignalComponent", &createComponent);
    registry.setFactory("SignalStatusSender", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(createStatusSender(m)); });
    registry.setFactory("SignalDisplay", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(TWRender::createSignalDisplay(m)); });
    registry.setFactory("SignalTrigger", &TWObject::createSignalTrigger);
    registry.setFactory("DataTrigger", &TWObject::createDataTriggerObject);
    registry.setFactory("CustomAnimTrigger", &TWObject::createCustomAnimTriggerObject);
    registry.setFactory("DisplayObject", &TWObject::createMessageScreen);
    registry.setFactory("Switch", &TWObject::createSwitch);
    // Switches carried like props: holdables, made by their own type names
    // (a type derived from one of them is a plain prop).
    registry.setTypeFactory("ImpactSwitchHoldable", &createSwitchHoldable<TWObject::ImpactSwitchHoldable>);
    // A hollow variant gets the same class as its solid counterpart, so the two names produce
    // identical objects.
    registry.setTypeFactory("ImpactSwitchHoldableHollow", &createSwitchHoldable<TWObject::ImpactSwitchHoldable>);
    registry.setTypeFactory("ZapSwitchHoldable", &createSwitchHoldable<TWObject::ZapSwitchHoldable>);
    registry.setTypeFactory("ZapSwitchHoldableHollow", &createSwitchHoldable<TWObject::ZapSwitchHoldable>);
}

}  // namespace TWSignal
}  // namespace Project
