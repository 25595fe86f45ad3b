#pragma once

#include <memory>

#include "foundation/setting/SettingHandle.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// What a gate's drawing follows, kept by the gate itself so that a gate
// nobody sees costs a few stores a frame: the world time and the on state
// of the gate's last effect update, and the scroll it has run up so far.
// The pulse and alpha are worked out from these only when the gate is drawn.
struct EnergyGateLook {
    bool updated = false;  // no effect update yet: the drawing keeps its first look
    bool on = false;
    double time = 0.0;  // seconds of world time
    double scroll = 0.0;
    double scrollRate = 0.0;  // world units per second
};

// Draws an energy gate: along every edge of its shape a back band and a
// front band, each pointed at both ends of the edge, with the sprite's
// texture repeating every sprite height along the edge and scrolling. The
// front band's width factor and the colours' alpha follow the gate's look,
// brought up to date when the gate is about to be drawn.
class EnergyGateRenderable : public Render::BaseRenderable {
public:
    // Reads "enGate.scrollRate" (world units per second) now.
    EnergyGateRenderable(const std::shared_ptr<const Texture::Sprite>& backSprite,
                         const std::shared_ptr<const Texture::Sprite>& frontSprite,
                         const std::shared_ptr<const Spatial::SpatialObject2D>& shape);
    ~EnergyGateRenderable() override;

    // A shape with edges is set and the render state shows it; when so,
    // the pulse and colours are brought up to date for the drawing.
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    void render(Render::RenderingInterface& renderer) override;

    // The look to follow (the renderable's own, which never changes, when
    // null). The owner keeps it alive while set and clears it before it
    // goes.
    void follow(const EnergyGateLook* look);
    // Works out the front band's width factor and sets the alpha of every
    // colour of the render state from the look, as the drawing will show
    // them; nothing before the look's first update.
    void updateLook();
    double getPulsateFactor() const { return pulsateFactor; }
    double getScroll() const { return look->scroll; }
    double getScrollRate() const { return ownLook.scrollRate; }
    const Texture::Sprite* getBackSprite() const { return backSprite.get(); }
    const Texture::Sprite* getFrontSprite() const { return frontSprite.get(); }

private:
    double pulsateFactor;
    EnergyGateLook ownLook;
    const EnergyGateLook* look;
    std::shared_ptr<const Texture::Sprite> backSprite;
    std::shared_ptr<const Texture::Sprite> frontSprite;
    std::shared_ptr<const Spatial::SpatialObject2D> shape;
};

}  // namespace TWObject
}  // namespace Project
