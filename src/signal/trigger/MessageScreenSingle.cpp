/*
 * Serves the "Message" property as the screen's text and restarts the display whenever that
 * property changes.
 */
#include "signal/trigger/MessageScreenSingle.h"

#include "foundation/property/StringProperty.h"

namespace Project {
namespace TWObject {

MessageScreenSingle::MessageScreenSingle()
    : message(std::make_shared<Property::StringProperty>("Message", std::string())) {
    addProperty(message);
}

MessageScreenSingle::~MessageScreenSingle() {}

std::string MessageScreenSingle::getText() const { return message->getValue(); }

void MessageScreenSingle::propertyChanged(Property::Property& property) {
    // The base runs first, so a speed change is still handled. The address comparison picks out
    // the message property.
    MessageScreen::propertyChanged(property);
    if (&property == message.get()) refreshText();
}

}  // namespace TWObject
}  // namespace Project
