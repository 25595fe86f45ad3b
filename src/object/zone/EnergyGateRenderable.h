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

// Draws an energy gate: along every edge of its shape a back band and a
// front band, each pointed at both ends of the edge, with the sprite's
// texture repeating every sprite height along the edge and scrolling. The
// gate sets the front band's width factor and the colours every frame.
class EnergyGateRenderable : public Render::BaseRenderable {
public:
    // Reads "enGate.scrollRate" (world units per second) now.
    EnergyGateRenderable(const std::shared_ptr<const Texture::Sprite>& backSprite,
                         const std::shared_ptr<const Texture::Sprite>& frontSprite,
                         const std::shared_ptr<const Spatial::SpatialObject2D>& shape);
    ~EnergyGateRenderable() override;

    // A shape with edges is set and the render state shows it.
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    void render(Render::RenderingInterface& renderer) override;

    void setPulsateFactor(double value) { pulsateFactor = value; }
    double getPulsateFactor() const { return pulsateFactor; }
    // Moves the texture along the edges by the scroll rate for seconds.
    void advanceScroll(double seconds);
    double getScroll() const { return scroll; }
    const Texture::Sprite* getBackSprite() const { return backSprite.get(); }
    const Texture::Sprite* getFrontSprite() const { return frontSprite.get(); }

private:
    double pulsateFactor;
    double scrollRate;
    double scroll;
    std::shared_ptr<const Texture::Sprite> backSprite;
    std::shared_ptr<const Texture::Sprite> frontSprite;
    std::shared_ptr<const Spatial::SpatialObject2D> shape;
};

}  // namespace TWObject
}  // namespace Project
