#pragma once

// Layer sets of the collision spaces: bit i stands for layer i, so a space
// has at most 64 layers, numbered 0 to 63.

#include <cstdint>

namespace Project {
namespace Collision {

typedef std::uint64_t LayerSet;

const unsigned maxCollisionLayers = 64;
const LayerSet allLayers = ~LayerSet(0);

// The set holding only layer; empty for a number of 64 or more.
inline LayerSet layerSetOf(unsigned layer) {
    return layer < maxCollisionLayers ? LayerSet(1) << layer : LayerSet(0);
}

inline bool layerSetHas(LayerSet layers, unsigned layer) { return (layers & layerSetOf(layer)) != 0; }

}  // namespace Collision
}  // namespace Project
