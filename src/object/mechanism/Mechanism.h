#pragma once

#include "foundation/signal/SignalReceiver.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"

namespace Project {
namespace TWObject {

// The base of the level's moving machinery (rails, revolving objects,
// conveyor belts): a world object with one signal input, the object itself,
// which links to its map object without link data reach. It takes part in
// no phase of its own.
class Mechanism : public World::WorldObject,
                  public TWSignal::SignalReceiver,
                  public TWMap::SelfParsingObject {
public:
    Mechanism();
    ~Mechanism() override;

    // Registers the object as its map object's input.
    void parse(TWMap::ParseContext& context) override;
};

}  // namespace TWObject
}  // namespace Project
