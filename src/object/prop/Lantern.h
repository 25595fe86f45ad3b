#pragma once

#include <memory>

#include "object/prop/PlainHoldable.h"

namespace Project {
namespace TWObject {

class FlameObject;

// A prop carrying a flame that moves with it: lit from the start of the
// level ("InitiallyLit") or by fire, like any flame that may catch. The
// flame's place is the "flameOrigin" and its shape the "flameShape" of the
// shape list of the first lantern added to the world.
class Lantern : public PlainHoldable {
public:
    Lantern();
    ~Lantern() override;

    // "InitiallyLit", then the prop's own parse.
    void parse(TWMap::ParseContext& context) override;
    void addedToWorld(World::GameWorld& world) override;
    // The flame follows the lantern.
    void updatePhase4(World::PhaseContext& context) override;
    int getGrappleType() const override { return GrappleGrab; }
    Math::Angle getHoldAngle() const override { return Math::Angle(); }

    // Empty until added to the world, and for a type without "flameShape".
    const std::shared_ptr<FlameObject>& getFlame() const { return flame; }

private:
    std::shared_ptr<FlameObject> flame;
    bool initiallyLit;
};

}  // namespace TWObject
}  // namespace Project
