#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWRender {

// The track of a rail: a cap at each end and a tiled middle along a line
// segment, half the sprite's height wide. The sprite's image holds the cap
// in its top-left quarter (s 0 to 0.5, t 0.5 to 1) and the track in its
// bottom half, repeated along s (its texture must repeat in s). The owner
// sets the render state and registers it with the world within getBounds.
class RailRenderable : public Render::BaseRenderable {
public:
    RailRenderable();
    ~RailRenderable() override;

    void setSprite(const std::shared_ptr<const Texture::Sprite>& value) { sprite = value; }
    const std::shared_ptr<const Texture::Sprite>& getSprite() const { return sprite; }
    // A segment of no length keeps the previous direction.
    void setSegment(const Spatial::LineSegment2D& value);
    const Spatial::LineSegment2D& getSegment() const { return segment; }
    double getLength() const { return length; }

    // The segment itself without a sprite; with one, grown by a quarter of
    // the sprite's width beyond each end and a quarter of its height to
    // either side.
    Spatial::OrientedBox2D getBounds() const;
    // A sprite, a segment of some length, and at least half the sprite's
    // width of it (the two caps).
    bool isDrawable() const;
    bool isVisible(Render::RenderRegistryInterface& registry) override;
    void render(Render::RenderingInterface& renderer) override;

    // start + direction * along + normal * across, world units.
    Math::Vector2 pointAt(double along, double across) const;

private:
    std::shared_ptr<const Texture::Sprite> sprite;
    Spatial::LineSegment2D segment;
    Math::Vector2 direction;
    Math::Vector2 normal;
    double length;
};

}  // namespace TWRender
}  // namespace Project
