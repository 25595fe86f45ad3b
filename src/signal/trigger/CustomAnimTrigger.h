#pragma once

#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWObject {

// The receive triggers that act on animated decorations.
class CustomAnimTrigger : public AbstractReceiveTrigger {
public:
    ~CustomAnimTrigger() override;
};

}  // namespace TWObject
}  // namespace Project
