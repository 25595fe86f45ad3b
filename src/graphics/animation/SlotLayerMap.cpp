/*
 * Stores the slot-to-layers map through the map container's own read and write, and answers each
 * layer query with a single lookup by slot name.
 */
#include "graphics/animation/SlotLayerMap.h"

namespace Project {
namespace Animation {

SlotLayerMap::SlotLayerMap(const std::string& name) : SerializableResource(name) {}

SlotLayerMap::~SlotLayerMap() {}

std::ostream& SlotLayerMap::write(std::ostream& out, const std::string& baseDirectory) const {
    return layers.write(out);
}

std::istream& SlotLayerMap::read(std::istream& in, const std::string& baseDirectory) {
    return layers.read(in, false);
}

Iterator::Iterator<std::string> SlotLayerMap::getLayers(const std::string& slotName) const {
    const LayerList* list = layers.getPointer(slotName);
    // A slot without an entry gets a default-constructed iterator, which the header promises is
    // empty.
    return list ? list->getIterator() : Iterator::Iterator<std::string>();
}

}  // namespace Animation
}  // namespace Project
