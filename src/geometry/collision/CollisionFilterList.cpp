/*
 * Keeps shape filters, each tagged with a set of layers. For each layer asked about, it builds a
 * new combined filter from the filters whose set holds that layer.
 */
#include "geometry/collision/CollisionFilterList.h"

#include "foundation/misc/AndWeakFilterList.h"

namespace Project {
namespace Collision {

CollisionFilterList::CollisionFilterList() {}

CollisionFilterList::CollisionFilterList(const std::shared_ptr<Spatial::SpatialFilter>& filter) {
    addFilter(filter);
}

void CollisionFilterList::addFilter(const std::shared_ptr<Spatial::SpatialFilter>& filter) {
    // allLayers has all 64 bits set, so the filter applies on every layer from 0 to 63.
    addMaskedFilter(allLayers, filter);
}

void CollisionFilterList::addMaskedFilter(LayerSet mask, const std::shared_ptr<Spatial::SpatialFilter>& filter) {
    filters.add(MaskedFilter{mask, filter});
}

bool CollisionFilterList::isEmpty() const { return filters.isEmpty(); }

std::shared_ptr<Spatial::SpatialFilter> CollisionFilterList::getLayerFilter(CollisionLayer layer) const {
    // An empty pointer means no filtering. It is kept apart from a combined filter with nothing in
    // it.
    if (filters.isEmpty()) return std::shared_ptr<Spatial::SpatialFilter>();
    // Each call builds a new combined object.
    std::shared_ptr<Misc::AndWeakFilterList<Spatial::SpatialObject2D>> combined =
        std::make_shared<Misc::AndWeakFilterList<Spatial::SpatialObject2D>>();
    for (Container::List<MaskedFilter>::ConstPosition it = filters.begin(); it != filters.end(); ++it) {
        // Null filters are skipped. For layer 64 or higher, layerSetOf gives the empty set, so no
        // filter matches and the combined list stays empty.
        if (layerSetHas(it->mask, layer) && it->filter) combined->addFilter(it->filter);
    }
    return combined;
}

}  // namespace Collision
}  // namespace Project
