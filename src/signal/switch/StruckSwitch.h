#pragma once

#include <memory>
#include <string>

#include "geometry/physics/PhysicsParent.h"
#include "signal/switch/BaseSymbolRenderedSwitch.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWObject {

// A drawn switch that is struck from a distance rather than touched: it
// stands in the level as a static body built from its shape list, through
// which the zapper, projectiles and explosions find it. Without the shape
// list it has no body and works through its slots only.
class StruckSwitch : public BaseSymbolRenderedSwitch, public Physics::PhysicsParent {
public:
    explicit StruckSwitch(const std::string& shapeListName);
    ~StruckSwitch() override;

    // The body, then the drawing and the start state.
    void addedToWorld(World::GameWorld& world) override;

    const std::shared_ptr<Physics::PhysicsBody>& getSwitchBody() const { return body; }

private:
    std::string shapeListName;
    std::shared_ptr<Physics::PhysicsBody> body;
};

}  // namespace TWObject
}  // namespace Project
