/*
 * Reads one of several linked senders, the one the switch index picks, and reports that sender's
 * answer for this switch as its own state.
 */
#include "signal/logic/SenderSwitch.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SenderSwitch::SenderSwitch() {}

SenderSwitch::~SenderSwitch() {}

bool SenderSwitch::isSignalOn() const {
    return computeOnce([this]() { return compute(); });
}

bool SenderSwitch::compute() const {
    if (sources.isEmpty()) return false;
    std::shared_ptr<SignalSender> source = sources.get(selectedPosition(sources.size())).lock();
    // Asks the sender for this switch in particular, so a sender that answers differently per
    // receiver is respected.
    return source && source->isSignalOnFor(*this);
}

bool SenderSwitch::hasLinksToResolve() const { return true; }

void SenderSwitch::resolveLinks(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> links;
    // Without the object table or a "sender" property, the existing sources stay unchanged.
    if (!context.worldObjectsById || !TWMap::readMapObjectLinks(*context.mapObject, "sender", links)) return;
    sources.clear();
    for (std::uint32_t i = 0; i < links.size(); ++i) {
        const Property::MapObjectLink& link = links.get(i);
        std::shared_ptr<SignalSender> source;
        if (!link.isNull()) {
            // A linked object that is not a signal sender yields an empty entry, which keeps its
            // position and reads as off.
            source = std::dynamic_pointer_cast<SignalSender>(
                context.worldObjectsById->get(static_cast<std::uint32_t>(link.objectId)));
        }
        sources.pushBack(source);
    }
}

}  // namespace TWSignal
}  // namespace Project
