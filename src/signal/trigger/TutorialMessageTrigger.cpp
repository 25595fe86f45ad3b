/*
 * Reads a hint text and a duration from the map object. When fired, it passes both to the message
 * sink, text first.
 */
#include "signal/trigger/TutorialMessageTrigger.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "signal/trigger/MessageSink.h"

namespace Project {
namespace TWObject {

TutorialMessageTrigger::TutorialMessageTrigger() {}

TutorialMessageTrigger::~TutorialMessageTrigger() {}

void TutorialMessageTrigger::parse(TWMap::ParseContext& context) {
    // The shared trigger parsing runs before the trigger's own keys are read.
    AbstractReceiveTrigger::parse(context);
    TWMap::readMapObjectString(*context.mapObject, "Message", text);
    TWMap::readMapObjectTime(*context.mapObject, "Duration", duration);
}

void TutorialMessageTrigger::fire() {
    TWGame::MessageSink* messages = TWGame::MessageSink::getInstance();
    // Without a registered sink the trigger does nothing.
    if (!messages) return;
    messages->setTutorialMessage(text);
    messages->setTutorialMessageDuration(duration);
}

}  // namespace TWObject
}  // namespace Project
