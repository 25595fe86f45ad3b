#pragma once

#include <cstdint>

#include "signal/trigger/DirectedModeTrigger.h"

namespace Project {
namespace TWObject {

// Under scripted control, forces one of the player's actions ("Input", a
// game action id) on or off ("SetValue"). An unknown id changes nothing.
class DirectedModeInputSetTrigger : public DirectedModeTrigger {
public:
    DirectedModeInputSetTrigger();
    ~DirectedModeInputSetTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

    std::int32_t getAction() const { return action; }

private:
    std::int32_t action;
    bool setValue;
};

}  // namespace TWObject
}  // namespace Project
