#include "signal/SignalFactories.h"

#include <memory>

#include "foundation/signal/SignalSlotListener.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "signal/logic/PlayerStatusSender.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalComponentFactory.h"
#include "signal/logic/SignalDisplay.h"
#include "signal/logic/SignalDisplayFactory.h"

namespace Project {
namespace TWSignal {

namespace {

// A component is its own input and output; the loader registers both, and
// its slots when it has any.
TWMap::CreatedObject createComponent(const Map::MapObject& mapObject) {
    TWMap::CreatedObject created;
    std::shared_ptr<SignalComponent> component = createSignalComponent(mapObject.getObjectType()->getName());
    if (!component) return created;
    created.object = component;
    created.sender = component;
    created.receiver = component;
    created.slotListener = std::dynamic_pointer_cast<SignalSlotListener>(component);
    return created;
}

// Status senders and displays register their signals while they parse.
template <typename T>
TWMap::CreatedObject created(const std::shared_ptr<T>& object) {
    TWMap::CreatedObject made;
    made.object = object;
    return made;
}

}  // namespace

void registerSignalFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("SignalComponent", createComponent);
    registry.setFactory("SignalStatusSender", [](const Map::MapObject& m) { return created(createStatusSender(m)); });
    registry.setFactory("SignalDisplay", [](const Map::MapObject& m) { return created(TWRender::createSignalDisplay(m)); });
}

}  // namespace TWSignal
}  // namespace Project
