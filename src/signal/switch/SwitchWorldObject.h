#pragma once

#include "foundation/math/Vector2.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/Resettable.h"
#include "signal/switch/Switch.h"

namespace Project {
namespace TWObject {

// A switch fixed at a point of the level, updated in the world's logic
// phase; a reset returns it to its start state.
class SwitchWorldObject : public Switch,
                          public World::WorldObject,
                          public TWMap::SelfParsingObject,
                          public Resettable {
public:
    SwitchWorldObject();
    ~SwitchWorldObject() override;

    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;
    // The map object's position, then the switch's own parameters.
    void parse(TWMap::ParseContext& context) override;
    void reset() override;

    const Math::Vector2& getPosition() const { return position; }

private:
    Math::Vector2 position;
};

}  // namespace TWObject
}  // namespace Project
