#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "graphics/render/BaseEditableSpriteRenderable.h"
#include "graphics/render/EditableRenderables.h"

namespace Project {
namespace Render {

// One shared sprite drawn at an origin of its own: the general sprite
// renderable of level objects, lights and effects.
class CustomSpriteRenderable : public BaseEditableSpriteRenderable, public OriginLightingEditableRenderable {
public:
    // Origin (0, 0), not locked.
    explicit CustomSpriteRenderable(const std::weak_ptr<const Texture::Sprite>& sprite);
    ~CustomSpriteRenderable() override;

    void setSprite(const std::weak_ptr<const Texture::Sprite>& value) { sprite = value; }
    std::weak_ptr<const Texture::Sprite> getSprite() const override { return sprite; }

    Math::Vector2& getOriginRef() override { return origin; }
    Math::Vector2 getOrigin() const override { return origin; }
    void setOrigin(const Math::Vector2& point) { origin = point; }
    // An editor may move the origin unless it is locked.
    bool isOriginEditable() const override { return !originLocked; }
    void setOriginLocked(bool locked) { originLocked = locked; }

private:
    Math::Vector2 origin;
    bool originLocked;
    std::weak_ptr<const Texture::Sprite> sprite;
};

}  // namespace Render
}  // namespace Project
