#pragma once

#include <memory>

#include "foundation/iterator/Iterator.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Vector2.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/texture/SpriteInstance.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace Render {

// A stack of sprites drawn at one position, each layer with its own
// placement and colours, bottom layer first. Level objects build and edit
// the layers.
class LayeredSpriteRenderable : public BaseRenderable {
public:
    struct SpriteLayer {
        std::shared_ptr<const Texture::Sprite> sprite;
        Texture::SpriteInstance instance;
        OpenGL::ColorPack colors;
    };

    // Position (0, 0).
    LayeredSpriteRenderable();
    ~LayeredSpriteRenderable() override;

    const Math::Vector2& getPosition() const { return position; }
    void setPosition(const Math::Vector2& value) { position = value; }

    // The layers in drawing order.
    virtual Iterator::Iterator<std::shared_ptr<SpriteLayer>> getLayers() const = 0;
    // Every layer whose sprite binds, in its colours; the others are skipped.
    void render(RenderingInterface& renderer) override;

private:
    Math::Vector2 position;
};

}  // namespace Render
}  // namespace Project
