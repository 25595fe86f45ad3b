/*
 * Reads one message and its channel from the map object and links it to the next trigger once all
 * objects exist. On firing it walks the chain, handing each message to the message sink. The link
 * is held weakly, so the chain does not keep the triggers alive.
 */
#include "signal/trigger/ProgressiveMessageTrigger.h"

#include <string>

#include "foundation/container/Set.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/MessagePortraitFactory.h"
#include "signal/trigger/MessageSink.h"

namespace Project {
namespace TWObject {

ProgressiveMessageTrigger::ProgressiveMessageTrigger() : channel(0) {}

ProgressiveMessageTrigger::~ProgressiveMessageTrigger() {}

void ProgressiveMessageTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    const Map::MapObject& mapObject = *context.mapObject;
    std::string text;
    if (TWMap::readMapObjectString(mapObject, "Portrait", text)) message.portrait = TWGame::createMessagePortrait(text);
    TWMap::readMapObjectString(mapObject, "Message", message.text);
    TWMap::readMapObjectBool(mapObject, "AlignRight", message.alignRight);
    TWMap::readMapObjectTime(mapObject, "AdvanceDelay", message.displayTime);
    // Only the exact value "Dialog" selects channel 1; any other value that is read selects 0.
    if (TWMap::readMapObjectString(mapObject, "MessageType", text)) channel = text == "Dialog" ? 1 : 0;
}

void ProgressiveMessageTrigger::resolveLinks(TWMap::ParseContext& context) {
    Property::MapObjectLink link;
    if (!TWMap::readMapObjectLink(*context.mapObject, "NextMessage", link) || link.isNull()) return;
    // A missing or null link, no id table or a negative id leaves next empty. So does a linked
    // object that is not a ProgressiveMessageTrigger, since the cast then yields null.
    if (!context.worldObjectsById || link.objectId < 0) return;
    next = std::dynamic_pointer_cast<ProgressiveMessageTrigger>(
        context.worldObjectsById->get(static_cast<std::uint32_t>(link.objectId)));
}

void ProgressiveMessageTrigger::fire() {
    TWGame::MessageSink* messages = TWGame::MessageSink::getInstance();
    if (!messages) return;
    // Walked, not recursed: a level may chain any number of triggers.
    Container::Set<const ProgressiveMessageTrigger*> queued;
    messages->queueMessage(channel, message);
    queued.add(this);
    // The loop ends at an expired link or at a trigger already in the set. For A linked to B
    // linked back to A, it queues A and B only.
    for (std::shared_ptr<ProgressiveMessageTrigger> trigger = next.lock(); trigger && queued.add(trigger.get());
         trigger = trigger->next.lock()) {
        messages->queueMessage(trigger->channel, trigger->message);
    }
}

}  // namespace TWObject
}  // namespace Project
