#pragma once

#include <memory>
#include <string>

#include "signal/trigger/MessageScreen.h"

namespace Project {
namespace Property {
class StringProperty;
}

namespace TWObject {

// A message screen showing one text, "Message", which a property setter can
// replace while the level runs.
class MessageScreenSingle : public MessageScreen {
public:
    MessageScreenSingle();
    ~MessageScreenSingle() override;

    std::string getText() const override;
    // A new "Message" is shown from its start.
    void propertyChanged(Property::Property& property) override;

private:
    std::shared_ptr<Property::StringProperty> message;
};

}  // namespace TWObject
}  // namespace Project
