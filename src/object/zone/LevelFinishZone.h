#pragma once

#include <memory>

#include "foundation/signal/SignalReceiver.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace Map {
class MapObject;
}
namespace Spatial {
class SpatialObject2D;
}

namespace TWObject {

// The exit of a level. Once the player touches it while it is enabled (no
// input wired, or its input on), it takes the player's controls and walks
// the player out in its "PlayerAction" direction, and after
// "levelEnd.finishFadeDelay" it announces that the level is finished. Each
// happens once.
class LevelFinishZone : public World::WorldObject, public TWMap::SelfParsingObject, public TWSignal::SignalReceiver {
public:
    // A delay this long at most: it is added to the world's time.
    static constexpr std::int32_t maxFinishDelayMilliseconds = 3600 * 1000;

    LevelFinishZone();
    ~LevelFinishZone() override;

    // A copy of the map object's shape, the input, "PlayerAction".
    void parse(TWMap::ParseContext& context) override;
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;

    bool isTriggered() const { return triggered; }
    bool isFinished() const { return finished; }
    const Timing::Time& getFinishTime() const { return finishTime; }
    // +1 walks right, -1 left, 0 stands.
    double getWalkDirection() const { return walkDirection; }

private:
    bool isEnabled() const;
    bool touchesPlayer() const;
    void takeThePlayerOut();

    std::shared_ptr<const Spatial::SpatialObject2D> shape;
    bool triggered;
    bool finished;
    Timing::Time finishTime;
    double walkDirection;
};

// The level loader's entry for the category "LevelFinishZone".
TWMap::CreatedObject createLevelFinishZone(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
