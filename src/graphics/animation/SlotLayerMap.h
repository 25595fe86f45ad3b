#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Animation {

// Lets one skeleton slot show several items stacked in a fixed order: a slot
// name maps to a list of layer names, and a node showing that slot draws the
// items registered under those names in turn instead of the item registered
// under the slot name. A slot may map to an empty list (it then draws
// nothing). Resource type "slotLayerMap".
class SlotLayerMap : public Resource::SerializableResource {
public:
    typedef Container::Vector<std::string> LayerList;

    explicit SlotLayerMap(const std::string& name);
    ~SlotLayerMap() override;

    // The slot count, then per slot by name: its braced name and its layer
    // list (count, then each braced name on a line of its own). The base
    // directory is not used: layer names are not file names.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Replaces every entry; a slot listed twice keeps its later list, and a
    // pair that cannot be read completely ends the reading.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    // Null when the slot has no entry.
    const LayerList* find(const std::string& slotName) const { return layers.getPointer(slotName); }
    // True for a slot with an entry, even an empty list.
    bool hasLayers(const std::string& slotName) const { return layers.contains(slotName); }
    // The slot's layer names in order; empty when the slot has no entry.
    Iterator::Iterator<std::string> getLayers(const std::string& slotName) const;

private:
    Container::Map<std::string, LayerList> layers;
};

}  // namespace Animation
}  // namespace Project
