#pragma once

#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWObject {

// The receive triggers that carry data of their own: messages, the level
// end, scripted control of the player, a forced view height.
class DataTrigger : public AbstractReceiveTrigger {
public:
    ~DataTrigger() override;
};

}  // namespace TWObject
}  // namespace Project
