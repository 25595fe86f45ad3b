#pragma once

#include "signal/logic/BinarySignalRenderable.h"

namespace Project {
namespace TWRender {

// An indicator light: two flat shapes, one shown while its input is off and
// one while it is on. Its object type's "meta:" names a path array whose
// first two entries name the off and the on shape list.
class SignalLED : public BinarySignalRenderable {
public:
    SignalLED();
    ~SignalLED() override;

    // Builds both looks at the map object's position and depth
    // "render.backObjectDepth", and registers the LED with the world, bounded
    // by both looks; when a resource is missing it stays invisible. In every
    // case it registers as its map object's input.
    void parse(TWMap::ParseContext& context) override;
};

}  // namespace TWRender
}  // namespace Project
