#pragma once

#include "signal/trigger/DirectedModeTrigger.h"

namespace Project {
namespace TWObject {

// Takes the player's controls ("Enable" on) or gives them back ("Enable"
// off: the mode the player had before). Switching to the mode the player is
// in already changes nothing, so the mode to return to is kept.
class DirectedModeEnableTrigger : public DirectedModeTrigger {
public:
    DirectedModeEnableTrigger();
    ~DirectedModeEnableTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

private:
    bool enable;
};

}  // namespace TWObject
}  // namespace Project
