#pragma once

#include "foundation/math/Vector2.h"
#include "signal/trigger/DirectedModeTrigger.h"

namespace Project {
namespace TWObject {

// Under scripted control, makes the player look at the trigger's own
// position, or with "Relative" along "RelativeVector" from the player (its
// own position taken as that vector when the vector is not given).
class DirectedModeLookPosTrigger : public DirectedModeTrigger {
public:
    DirectedModeLookPosTrigger();
    ~DirectedModeLookPosTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

    const Math::Vector2& getLookTarget() const { return lookTarget; }
    bool isRelative() const { return relative; }

private:
    Math::Vector2 lookTarget;
    bool relative;
};

}  // namespace TWObject
}  // namespace Project
