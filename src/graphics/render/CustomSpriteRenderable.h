#pragma once

#include <memory>

#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "graphics/render/BaseEditableSpriteRenderable.h"
#include "graphics/render/EditableRenderables.h"

namespace Project {
namespace Render {

class RenderableBoundingObject;

// One shared sprite drawn at an origin of its own: the general sprite
// renderable of level objects, lights and effects.
class CustomSpriteRenderable : public BaseEditableSpriteRenderable, public OriginLightingEditableRenderable {
public:
    // Origin (0, 0), not locked.
    explicit CustomSpriteRenderable(const std::weak_ptr<const Texture::Sprite>& sprite);
    ~CustomSpriteRenderable() override;

    // Moves the bounds (see setBounds) to the new sprite.
    void setSprite(const std::weak_ptr<const Texture::Sprite>& value);
    std::weak_ptr<const Texture::Sprite> getSprite() const override { return sprite; }

    Math::Vector2& getOriginRef() override { return origin; }
    Math::Vector2 getOrigin() const override { return origin; }
    // Moves the bounds (see setBounds) when the origin changes.
    void setOrigin(const Math::Vector2& point);
    // An editor may move the origin unless it is locked.
    bool isOriginEditable() const override { return !originLocked; }
    void setOriginLocked(bool locked) { originLocked = locked; }

    // Bounds that go where the sprite goes: from now on, setOrigin and
    // setTransform keep them covering the sprite, so that the world can file
    // the renderable by them (GameWorld::addListedRenderable) although it
    // moves. A change made through the sprite instance directly does not
    // move them. An empty pointer lets them go.
    void setBounds(const std::shared_ptr<RenderableBoundingObject>& value);

protected:
    void placementChanged() override;

private:
    // Covers the sprite's bounds at the origin.
    void placeBounds();

    std::shared_ptr<RenderableBoundingObject> bounds;
    // The sprite's placement when the bounds were last placed: a body at
    // rest sets the same one every frame.
    Math::Transform2D placedTransform;
    Math::Vector2 origin;
    bool originLocked;
    std::weak_ptr<const Texture::Sprite> sprite;
};

}  // namespace Render
}  // namespace Project
