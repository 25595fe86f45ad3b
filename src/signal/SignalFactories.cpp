#include "signal/SignalFactories.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "signal/switch/SignalTriggerFactory.h"

namespace Project {
namespace TWSignal {

void registerSignalFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("SignalTrigger", &TWObject::createSignalTrigger);
}

}  // namespace TWSignal
}  // namespace Project
