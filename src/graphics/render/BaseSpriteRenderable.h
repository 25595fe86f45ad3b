#pragma once

#include <memory>

#include "foundation/math/Color.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/texture/SpriteInstance.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace Render {

// A renderable that draws one sprite through its own sprite instance at an
// origin its subclass keeps. It is visible while the sprite lives and lies
// in view.
class BaseSpriteRenderable : public BaseRenderable {
public:
    BaseSpriteRenderable();
    ~BaseSpriteRenderable() override;

    // The sprite still lives, the render state's flag is set and the
    // sprite's bounds, with a small margin, meet the view (the registry's
    // object of the renderable's layer; anywhere without one).
    bool isVisible(RenderRegistryInterface& registry) override;
    // Binds the sprite, tints with getTintColor when there is one, and draws
    // the instance at the origin, also when the bind failed.
    void render(RenderingInterface& renderer) override;

    // The view's bounds widened by the margin isVisible allows: a sprite
    // whose bounds miss this box is never visible.
    static Spatial::AlignedBox2D widenedView(const Spatial::SpatialObject2D& view);

    virtual std::weak_ptr<const Texture::Sprite> getSprite() const = 0;
    // Where the sprite's origin is drawn.
    virtual Math::Vector2& getOriginRef() = 0;
    // Applied before drawing when not null; none here.
    virtual const OpenGL::Color* getTintColor() const;

    // The instance's own placement.
    void setTransform(const Math::Transform2D& transform);
    Texture::SpriteInstance& getSpriteInstance() { return instance; }
    const Texture::SpriteInstance& getSpriteInstance() const { return instance; }

protected:
    // After setTransform changed the placement: a subclass whose bounds
    // follow the sprite moves them. Nothing here.
    virtual void placementChanged();

private:
    Texture::SpriteInstance instance;
};

}  // namespace Render
}  // namespace Project
