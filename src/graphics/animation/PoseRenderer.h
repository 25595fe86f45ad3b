#pragma once

#include <string>

#include "foundation/container/Map.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/texture/BaseTextureBinder.h"

namespace Project {
namespace Animation {

class AppliedPose;
class SlotLayerMap;

// Draws an applied pose: every node, from the greatest depth to the
// smallest, shows the item registered for its slot (or for each of the
// slot's layers), tinted by the node's colour times the renderer's tint.
// Owned by whatever draws a figure, configured once and pointed at the
// current pose every frame. It owns none of the objects it points to; they
// must outlive every call to render.
class PoseRenderer {
public:
    typedef Container::Map<std::string, std::string> StretchTargetMap;

    // Offset (0, 0), identity transform, nothing to draw, a white tint, and
    // the plain GL binder and colour applier of its own.
    PoseRenderer();

    PoseRenderer(const PoseRenderer&) = delete;
    PoseRenderer& operator=(const PoseRenderer&) = delete;

    // Null goes back to the renderer's own. The rendering interface sets
    // itself as both while the lighting pass draws.
    void setTextureBinder(Texture::BaseTextureBinder* binder) { chosenBinder = binder; }
    void setColorApplier(OpenGL::ColorApplier* applier) { chosenApplier = applier; }
    Texture::BaseTextureBinder* getTextureBinder();
    OpenGL::ColorApplier* getColorApplier();

    void setOffset(const Math::Vector2& point) { offset = point; }
    void setTransform(const Math::Transform2D& value) { transform = value; }
    void setPose(const AppliedPose* value) { pose = value; }
    void setSlotLayers(const SlotLayerMap* value) { slotLayers = value; }
    void setSlotItems(const PoseSlotItemMap* value) { slotItems = value; }
    void setStretchTargets(const StretchTargetMap* value) { stretchTargets = value; }
    void setTint(const OpenGL::ColorPack& value) { tint = value; }

    const Math::Vector2& getOffset() const { return offset; }
    const Math::Transform2D& getTransform() const { return transform; }
    const OpenGL::ColorPack& getTint() const { return tint; }

    // Nothing without a pose and slot items. Every node in drawing order
    // sets its colours; an enabled node then draws its slot, or each layer
    // of it when the slot-layer map lists the slot. A disabled node draws
    // nothing.
    void render();

private:
    void drawSlot(const std::string& name, PoseSlotDrawInfo& info) const;

    Math::Vector2 offset;
    Math::Transform2D transform;
    const AppliedPose* pose;
    const SlotLayerMap* slotLayers;
    const PoseSlotItemMap* slotItems;
    const StretchTargetMap* stretchTargets;
    OpenGL::ColorPack tint;
    Texture::BaseTextureBinder ownBinder;
    OpenGL::ColorApplier ownApplier;
    Texture::BaseTextureBinder* chosenBinder;
    OpenGL::ColorApplier* chosenApplier;
};

}  // namespace Animation
}  // namespace Project
