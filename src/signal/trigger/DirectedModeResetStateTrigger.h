#pragma once

#include "signal/trigger/DirectedModeTrigger.h"

namespace Project {
namespace TWObject {

// Under scripted control, makes the player drop what it holds or stop
// aiming; outside scripted control it does nothing.
class DirectedModeResetStateTrigger : public DirectedModeTrigger {
public:
    ~DirectedModeResetStateTrigger() override;

    void fire() override;
};

}  // namespace TWObject
}  // namespace Project
