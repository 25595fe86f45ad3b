/*
 * Places a laid-out texture sequence at an origin in the world. isVisible culls its box against
 * the layer object of its layer, and drawItems emits one textured quad per item. render passes the
 * rendering interface as both binder and colour applier, so the quads go through its lit path;
 * other callers can pass a plain binder and applier.
 */
#include "graphics/render/TextureSequenceRenderable.h"

#include <GL/glew.h>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/render/RenderRegistryInterface.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/TextureSequence.h"
#include "graphics/texture/TextureSequenceItem.h"

namespace Project {
namespace Render {

TextureSequenceRenderable::TextureSequenceRenderable() : origin(), originLocked(false), sequence() {}

TextureSequenceRenderable::~TextureSequenceRenderable() {}

bool TextureSequenceRenderable::isVisible(RenderRegistryInterface& registry) {
    if (!sequence) return false;
    // A layer without a layer object skips culling, and only the render state decides.
    std::shared_ptr<const Spatial::SpatialObject2D> region = registry.getLayerObject(getLayer());
    if (!region) return getRenderState().isVisible();
    // The bottom is 0 or below: the box reaches down from the origin.
    Spatial::AlignedBox2D box(origin, origin + Math::Vector2(sequence->getWidth(), sequence->getBottom()));
    // For example, origin (10, 5) with width 40 and bottom -12 gives a box spanning x 10 to 50 and
    // y -7 to 5. The render state is checked only after the overlap test.
    return region->intersects(box) && getRenderState().isVisible();
}

void TextureSequenceRenderable::render(RenderingInterface& renderer) { drawItems(renderer, renderer); }

void TextureSequenceRenderable::drawItems(Texture::BaseTextureBinder& binder, OpenGL::ColorApplier& applier) const {
    if (!sequence) return;
    for (uint32_t i = 0; i < sequence->getItemCount(); ++i) {
        const Texture::TextureSequenceItem& item = sequence->getItem(i);
        std::shared_ptr<Texture::TextureObject> texture = item.getTexture();
        // An item without a texture, or whose bind fails, is skipped entirely, including its
        // colours.
        if (!texture || !binder.bindTexture(*texture)) continue;
        const OpenGL::ColorPack* colors = item.getColorPack();
        // Items without a colour pack draw in whatever colour the previous item or renderable
        // left.
        if (colors) applier.applyColorPack(*colors);
        // The colour pack is applied before glBegin, outside the begin/end pair, and each quad
        // gets its own pair.
        glBegin(GL_QUADS);
        // Corners 0 to 3 pair the texture's coordinate with the item's corner offset from the
        // origin, using the same corner number for both.
        for (int corner = 0; corner < 4; ++corner) {
            texture->emitTexCoord(corner);
            OpenGL::glVertexVector(origin + item.getCornerPosition(corner));
        }
        glEnd();
    }
}

}  // namespace Render
}  // namespace Project
