#pragma once

#include "foundation/math/Color.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/texture/BaseTextureBinder.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Render {

// The one object through which renderables bind textures and set colours
// during the lighting pass. Drawing code written against the plain binder
// and colour applier draws lit through it without knowing: texture packs go
// to units 0 to 2 with their sampler uniforms, and the lighting colours
// become vertex attributes of the current shader. With no shader current
// it behaves like the plain binder and applier.
//
// It remembers the colour and the attributes it last sent to GL and does not
// send an unchanged one again: a software renderer ends its batch of buffered
// primitives at every attribute call outside glBegin/glEnd, so resending the
// same values between renderables makes one draw of each. This holds only
// while every colour and lighting attribute of the pass goes through this
// object; whoever lets other code set them in between calls forgetSentState.
//
// It also carries the view region, against which renderables cull what
// they draw, and the view's scale of screen pixels to world units, by which
// effects keep a width in pixels whatever the zoom.
class RenderingInterface : public Texture::BaseTextureBinder, public OpenGL::ColorApplier {
public:
    // No view region, every colour opaque white, one pixel per world unit.
    RenderingInterface();
    ~RenderingInterface() override;

    // Texture 0 on units 0, 1 and 2 (unit 2 is left active) and, under a
    // shader, every texture marked disabled.
    void unbind() override;
    // A texture pack (exactly that type) spreads its layers over units 0 to
    // 2 under a shader; anything else binds on unit 0. Always true.
    bool bindTexture(Texture::TextureObject& texture) override;

    // The GL colour becomes the current colour times color.
    void applyColor(const OpenGL::Color& color) override;
    // applyColor with the main colour, then applyGlowFactor.
    void applyColorPack(const OpenGL::ColorPack& pack) override;
    // Specular colour and glow colour as vertex attributes.
    void applyLightingColors(const OpenGL::LightingColors& colors) override;

    // The renderable's own colour: stored and made the GL colour.
    void setCurrentColor(const OpenGL::Color& color);
    const OpenGL::Color& getCurrentColor() const { return currentColor; }
    // Uploads the stored glow factor times color.
    void applyGlowFactor(const OpenGL::Color& color);
    // Stored and uploaded.
    void setSpecularFactor(const OpenGL::Color& color);
    void setGlowFactor(const OpenGL::Color& color);
    // Uploaded only.
    void setVertexSpecularColor(const OpenGL::Color& color);
    void setVertexGlowColor(const OpenGL::Color& color);

    // The GL colour and attributes may have been changed by other code: the
    // next of each is sent whatever its value.
    void forgetSentState();

    // Not owned; null when none.
    void setViewRegion(const Spatial::SpatialObject2D* region) { viewRegion = region; }
    const Spatial::SpatialObject2D* getViewRegion() const { return viewRegion; }

    // The screen's pixel height over the camera's view height; a scale that
    // is not above 0 is ignored.
    void setPixelsPerWorldUnit(double scale);
    double getPixelsPerWorldUnit() const { return pixelsPerWorldUnit; }
    // The length in world units as screen pixels.
    double worldToPixels(double length) const { return length * pixelsPerWorldUnit; }

private:
    // Generic attribute indices whose last sent value is remembered; every
    // GL implementation has at least 16.
    static const int trackedAttributeCount = 16;

    void sendColor(const OpenGL::Color& color);
    void sendAttribute(int slot, const OpenGL::Color& color);

    const Spatial::SpatialObject2D* viewRegion;
    double pixelsPerWorldUnit;
    OpenGL::Color currentColor;
    OpenGL::Color specularFactor;
    OpenGL::Color glowFactor;
    bool colorSent;
    OpenGL::Color sentColor;
    bool attributeSent[trackedAttributeCount];
    OpenGL::Color sentAttributes[trackedAttributeCount];
};

}  // namespace Render
}  // namespace Project
