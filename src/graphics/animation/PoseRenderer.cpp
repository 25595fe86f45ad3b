/*
 * Walks the applied pose's drawing order and, for each node, sets the colour applier's colour
 * (node colour times tint) and a default-constructed lighting set, then hands the slot item for
 * the node's slot, or for each listed layer, to drawSlot. render fills one PoseSlotDrawInfo and
 * reuses it for every node; drawSlot only adds the stretch-target fields before the item draws.
 */
#include "graphics/animation/PoseRenderer.h"

#include "foundation/iterator/Iterator.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/NodeProperties.h"
#include "graphics/animation/SlotLayerMap.h"
#include "graphics/opengl/LightingColors.h"

namespace Project {
namespace Animation {

PoseRenderer::PoseRenderer()
    : pose(nullptr),
      slotLayers(nullptr),
      slotItems(nullptr),
      stretchTargets(nullptr),
      chosenBinder(nullptr),
      chosenApplier(nullptr) {}

// With no binder chosen this points into the renderer itself, so the result is valid only while
// the renderer lives.
Texture::BaseTextureBinder* PoseRenderer::getTextureBinder() { return chosenBinder ? chosenBinder : &ownBinder; }

OpenGL::ColorApplier* PoseRenderer::getColorApplier() { return chosenApplier ? chosenApplier : &ownApplier; }

void PoseRenderer::render() {
    // Both are dereferenced below without further checks, by getDrawOrder and by drawSlot's
    // lookup.
    if (!pose || !slotItems) return;
    PoseSlotDrawInfo info;
    info.position = offset;
    info.binder = getTextureBinder();
    info.applier = getColorApplier();
    info.pose = pose;
    // Built once per render and applied to every node.
    const OpenGL::LightingColors unlit;

    Iterator::Iterator<AppliedPose::NodeInfo> order = pose->getDrawOrder();
    while (order.hasNext()) {
        // Into the pose's own order, which drawing does not change: no copy
        // of the name per node and frame.
        const AppliedPose::NodeInfo& node = order.next();
        const NodeProperties& properties = *node.properties;
        info.applier->applyColorPack(properties.getColor().product(tint));
        info.applier->applyLightingColors(unlit);
        info.transform = properties.getRenderTransform().compose(transform);
        info.node = &properties;
        if (!properties.enabled) continue;

        // A node whose slot is empty looks up items and layers under its own name: node "arm" with
        // slot "" uses "arm".
        const std::string& slot = properties.slot.empty() ? node.name : properties.slot;
        const SlotLayerMap::LayerList* layers = slotLayers ? slotLayers->find(slot) : nullptr;
        if (!layers) {
            drawSlot(slot, info);
            continue;
        }
        // Layers draw in list order with the same info; drawSlot overwrites the stretch fields for
        // each layer name.
        for (uint32_t i = 0; i < layers->size(); ++i) drawSlot(layers->get(i), info);
    }
}

void PoseRenderer::drawSlot(const std::string& name, PoseSlotDrawInfo& info) const {
    const PoseSlotItemPointer* pointer = slotItems->getPointer(name);
    const PoseSlotItem* item = pointer ? pointer->get() : nullptr;
    // An unknown name, a null plain pointer or an expired weak item with no plain pointer draws
    // nothing.
    if (!item) return;
    if (stretchTargets) {
        info.stretchTargetName = stretchTargets->get(name);
        const NodeProperties* target = pose->findNode(info.stretchTargetName);
        if (target) {
            // Offset plus the target's translation through the renderer transform, the same frame
            // as info.position.
            info.stretchTargetPosition =
                offset + transform.applyToPoint(target->getRenderTransform().getTranslation());
        } else {
            info.stretchTargetName.clear();
        }
    }
    item->draw(info);
}

}  // namespace Animation
}  // namespace Project
