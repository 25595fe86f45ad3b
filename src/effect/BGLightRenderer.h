#pragma once

#include <cstdint>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/FramebufferObject.h"

namespace Project {
namespace OpenGL {
class Camera2D;
class Viewport;
}  // namespace OpenGL
namespace Physics {
class FixtureFilter;
}  // namespace Physics

namespace TWRender {

class BGLightSource;

// The background-light pass: once a frame, after the screen has been
// cleared to the level's background colour and before anything of the world
// is drawn, it adds every visible background light, minus the shadows its
// surroundings cast, to the screen, tinted by the level's background-light
// colour.
//
// The lights are summed where the screen is lit: each light's shadows are
// marked in a stencil, then its disc is added through the "lightRadius"
// shader at the light's brightness wherever no shadow of it lies. The sum is
// added to the background times the light colour, so lights that together
// pass full brightness saturate before the tint.
//
// When the window has a stencil of 8 bits the lights are added on the screen
// itself, each tinted, straight onto the background; where several may sum
// past full brightness, the result is capped at background + light colour,
// which is what the saturated sum gives. Otherwise the sum is made in a
// buffer of the screen's size with its own stencil and added to the screen
// through a texture, which a software rasteriser reads far more slowly.
// Shadows are cast by the fixtures of the "shadow" collision category
// (never by sensors) of every body but the light's own.
//
// The game loop owns it for its whole run; its buffer is rebuilt with the
// GL context. Needs a current GL context to be built.
class BGLightRenderer {
public:
    // Opaque white light; ready when the buffer, with its colour and its
    // stencil, could be made.
    BGLightRenderer();
    ~BGLightRenderer();

    BGLightRenderer(const BGLightRenderer&) = delete;
    BGLightRenderer& operator=(const BGLightRenderer&) = delete;

    bool isReady() const { return ready; }
    // The level's background-light colour; all four components 0 turns the
    // pass off.
    const OpenGL::Color& getLightColor() const { return lightColor; }
    void setLightColor(const OpenGL::Color& color) { lightColor = color; }

    // The pass over the camera's view, drawn into the window's framebuffer
    // with the camera's projection in force and the viewport the window's
    // (the buffer takes its size), which holds nothing but the background
    // colour yet. Nothing when the buffer is not ready or the light colour
    // is all 0. Leaves blending on with the factors (one, one), the window's
    // framebuffer bound with the viewport applied, the clear colour the
    // background, no texture bound, no shader in use and no stencil or
    // scissor test.
    void render(const OpenGL::Camera2D& camera, const OpenGL::Viewport& viewport, const OpenGL::Color& background);

    // The filter of the fixtures that cast shadows: any "shadow" category
    // bit, sensors never.
    static Physics::FixtureFilter shadowFilter();

    // The most lights one pass draws. Each costs a shadow pass and a disc
    // over its part of the screen, which a software rasteriser fills at a
    // few milliseconds a light; past this many in view, the ones that add
    // most to the view (the brightest over the most of it, then the nearest
    // its centre) are drawn and the rest left out.
    static std::uint32_t maxLightsPerFrame() { return 16; }
    // How many lights the last pass drew.
    std::uint32_t getDrawnLightCount() const { return drawnLights; }

private:
    // Pixels of the buffer (and of the window, by the viewport's corner).
    struct PixelRect {
        int x, y, width, height;
    };
    // A light that adds to this frame: what of its box the view shows, and
    // the pixels that covers.
    struct VisibleLight {
        VisibleLight();
        const BGLightSource* light;
        Spatial::AlignedBox2D clip;
        PixelRect pixels;
    };

    // False for a light that adds nothing to the view: off, dark or out of
    // view.
    bool findLightInView(const BGLightSource& light, const OpenGL::Camera2D& camera,
                         const Spatial::AlignedBox2D& view, VisibleLight& visible) const;
    // False for a light inside something else's shadow fixture.
    static bool isUnhidden(const BGLightSource& light, const Physics::FixtureFilter& filter);
    // The indices of the lights in view in the order they are taken for
    // drawing: as they come while they fit the cap, else what each adds to
    // the view first.
    static std::vector<std::uint32_t> drawingOrder(const Container::Vector<VisibleLight>& inView,
                                                   const Spatial::AlignedBox2D& view);
    // Adds every light, less its shadows, in the bound framebuffer, which
    // shows the buffer's pixel (0, 0) at (x, y): on the screen tinted onto
    // the background, else as the plain sum after clearing the lit pixels to
    // black.
    void addLights(const OpenGL::Camera2D& camera, const Container::Vector<VisibleLight>& visible,
                   const Physics::FixtureFilter& filter, const PixelRect& lit, int x, int y, bool onScreen);
    // Adds one light in the tint, less its shadows, where it is bright
    // enough to change the colour (faintest: the brightness that no longer
    // does); its shadows are marked in the stencil with the value mark (1 to
    // 255).
    void addLight(const OpenGL::Camera2D& camera, const VisibleLight& visible, const Physics::FixtureFilter& filter,
                  const OpenGL::Color& tint, double faintest, int mark, int x, int y);
    // Where the lights tinted on the screen sum past full brightness, caps
    // them at background + light colour.
    void capSumOnScreen(const OpenGL::Camera2D& camera, const Container::Vector<VisibleLight>& visible,
                        const PixelRect& lit, const OpenGL::Color& background, int x, int y);
    // Whether the visible lights may sum past full brightness anywhere
    // within the slack of the point (shadows aside).
    static bool maySaturate(const Container::Vector<VisibleLight>& visible, const Math::Vector2& centre, double slack);
    // The whole pixels over the part of the view the box covers.
    PixelRect pixelsOf(const Spatial::AlignedBox2D& box, const OpenGL::Camera2D& camera) const;

    bool ready;
    OpenGL::FramebufferObject sumBuffer;
    OpenGL::Color lightColor;
    int width;
    int height;
    std::uint32_t drawnLights;
    // The lights the manager found meeting the view, reused every frame.
    std::vector<const BGLightSource*> meetingView;
};

}  // namespace TWRender
}  // namespace Project
