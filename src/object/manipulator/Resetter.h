#pragma once

#include <memory>

#include "foundation/container/List.h"
#include "object/manipulator/TriggerManipulator.h"

namespace Project {
namespace TWObject {

class Resettable;

// Returns its targets that can be reset to their starting state when it
// fires; other targets are skipped.
class Resetter : public TriggerManipulator {
public:
    Resetter();
    ~Resetter() override;

    void addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                   const std::string& linkData) override;
    void fire() override;

    std::uint32_t getTargetCount() const { return targets.size(); }

private:
    Container::List<std::weak_ptr<Resettable>> targets;
};

}  // namespace TWObject
}  // namespace Project
