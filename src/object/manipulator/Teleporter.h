#pragma once

#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/math/Vector2.h"
#include "object/manipulator/TriggerManipulator.h"

namespace Project {
namespace TWObject {

class Teleportable;

// Moves its targets that can be teleported when it fires: a target whose
// link data is empty to the teleporter's own position, any other to the
// world's marker named by the link data ((0, 0) when there is no such
// marker). Other targets are skipped.
class Teleporter : public TriggerManipulator {
public:
    struct TeleportEntry {
        std::weak_ptr<Teleportable> target;
        std::string destination;
    };

    Teleporter();
    ~Teleporter() override;

    void addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                   const std::string& linkData) override;
    void fire() override;
    // Its own position is its map object's.
    void parse(TWMap::ParseContext& context) override;

    const Math::Vector2& getPosition() const { return position; }
    std::uint32_t getTargetCount() const { return targets.size(); }

private:
    Container::List<TeleportEntry> targets;
    Math::Vector2 position;
};

}  // namespace TWObject
}  // namespace Project
