#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/EditableRenderables.h"

namespace Project {
namespace OpenGL {
class ColorApplier;
}  // namespace OpenGL

namespace Texture {
class BaseTextureBinder;
class TextureSequence;
}  // namespace Texture

namespace Render {

// One laid-out texture sequence (formatted text with its icons) in the
// world. The origin is the top-left corner of the sequence's first row;
// rows run downward from it.
class TextureSequenceRenderable : public BaseRenderable, public OriginLightingEditableRenderable {
public:
    // Origin (0, 0), not locked, no sequence.
    TextureSequenceRenderable();
    ~TextureSequenceRenderable() override;

    void setSequence(const std::shared_ptr<Texture::TextureSequence>& value) { sequence = value; }
    const std::shared_ptr<Texture::TextureSequence>& getSequence() const { return sequence; }
    const Math::Vector2& getOriginPoint() const { return origin; }
    void setOriginPoint(const Math::Vector2& value) { origin = value; }
    bool isOriginLocked() const { return originLocked; }
    void setOriginLocked(bool value) { originLocked = value; }

    // Invisible without a sequence; otherwise, when its layer has a layer
    // object, only while the sequence's box meets it.
    bool isVisible(RenderRegistryInterface& registry) override;
    void render(RenderingInterface& renderer) override;

    // Every item whose texture binds, as one quad at its laid-out place, in
    // its own colours when it has them.
    void drawItems(Texture::BaseTextureBinder& binder, OpenGL::ColorApplier& applier) const;

private:
    Math::Vector2 origin;
    bool originLocked;
    std::shared_ptr<Texture::TextureSequence> sequence;
};

}  // namespace Render
}  // namespace Project
