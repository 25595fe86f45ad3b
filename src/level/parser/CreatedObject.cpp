/*
 * Builds the loader's record of a new object by casting one shared object to each signal interface
 * it might implement.
 */
#include "level/parser/CreatedObject.h"

#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWMap {

CreatedObject makeCreatedObject(const std::shared_ptr<SelfParsingObject>& object) {
    CreatedObject created;
    created.object = object;
    // dynamic_pointer_cast gives an empty pointer when the class lacks that base or the object is
    // empty; a successful cast shares ownership with object.
    created.sender = std::dynamic_pointer_cast<TWSignal::SignalSender>(object);
    created.receiver = std::dynamic_pointer_cast<TWSignal::SignalReceiver>(object);
    created.slotListener = std::dynamic_pointer_cast<TWSignal::SignalSlotListener>(object);
    return created;
}

}  // namespace TWMap
}  // namespace Project
