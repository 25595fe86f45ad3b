#pragma once

#include <iterator>
#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/signal/SignalReceiver.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// An invisible level object that acts on other level objects, its targets,
// when its signal input asks it to. The targets are the map objects its
// "TargetList" links name, each with the link's data text; they are handed
// to addTarget once every object of the level exists.
class Manipulator : public TWSignal::SignalReceiver, public TWMap::SelfParsingObject, public World::WorldObject {
public:
    Manipulator();
    ~Manipulator() override;

    // Keeps the target when it is of the kind the manipulator acts on;
    // nothing here. worldObject is the level object made for mapObject, or
    // empty.
    virtual void addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                           const std::string& linkData);
    // Acts on every target still alive, in the order they were listed, and
    // forgets those that are gone.
    virtual void fire() = 0;

    // Registers the manipulator as its map object's input.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override;
    // resolveTargets.
    void resolveLinks(TWMap::ParseContext& context) override;

protected:
    // addTarget for each link of "TargetList" in order whose map object
    // exists.
    void resolveTargets(TWMap::ParseContext& context);

    // Calls act on each entry in order; act returns false when the entry's
    // target is gone, and the entry is then erased.
    template <typename Entry, typename Act>
    static void visitTargets(Container::List<Entry>& targets, Act act) {
        for (auto position = targets.begin(); position != targets.end();) {
            auto next = std::next(position);
            if (!act(*position)) targets.eraseAt(position);
            position = next;
        }
    }
};

}  // namespace TWObject
}  // namespace Project
