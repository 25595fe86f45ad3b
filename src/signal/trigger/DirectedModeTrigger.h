#pragma once

#include "signal/trigger/DataTrigger.h"

namespace Project {
namespace TWObject {

// The triggers that take the player under scripted control and drive it.
class DirectedModeTrigger : public DataTrigger {
public:
    ~DirectedModeTrigger() override;
};

}  // namespace TWObject
}  // namespace Project
