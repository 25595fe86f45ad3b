#pragma once

// Layer numbers and layer sets of the collision spaces: bit i of a set stands
// for layer i, so a space has at most 64 layers, numbered 0 to 63.

#include <cstdint>

namespace Project {
namespace Collision {

typedef std::uint64_t LayerSet;

// The layers of the game world's collision space, as the level objects file
// their shapes on them. A space may have other layers up to 63; their numbers
// have no names.
enum CollisionLayer : unsigned {
    ActivationLayer = 0,        // activation areas
    RenderableBoundsLayer = 1,  // bounding shapes of renderables, the only layer the visibility pass reads
    FireLayer = 2,              // flames and what they ignite
    PlatformDenialLayer = 3     // platform-denial zones
};

// The game world's space has the layers below this number.
const unsigned worldCollisionLayerCount = 4;
const unsigned maxCollisionLayers = 64;
const LayerSet allLayers = ~LayerSet(0);

// The set holding only layer; empty for a number of 64 or more.
inline LayerSet layerSetOf(CollisionLayer layer) {
    return layer < maxCollisionLayers ? LayerSet(1) << layer : LayerSet(0);
}

inline bool layerSetHas(LayerSet layers, CollisionLayer layer) { return (layers & layerSetOf(layer)) != 0; }

}  // namespace Collision
}  // namespace Project
