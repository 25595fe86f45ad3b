#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/opengl/FramebufferObject.h"
#include "graphics/opengl/OpenGLObject.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace OpenGL {
class Camera2D;
}  // namespace OpenGL

namespace Shader {
class GlobalShaderManager;
}  // namespace Shader

namespace Render {

class BaseRenderable;
class RenderView;

// Draws one frame's registry. The lights (layer 1) are drawn additively,
// without a shader, into an off-screen light buffer; the lit things
// (layer 0) are drawn onto the screen through the "flatLighting" shader,
// which reads that buffer on texture unit 3. Lights and lit things are
// interleaved by depth so that every lit thing is drawn while the buffer
// holds exactly the lights of smaller depth than its own: a light lights
// what lies behind it, never what lies level with it or in front.
//
// Where GL can copy between textures (GL_ARB_copy_image), the shader reads
// a copy of the buffer that is never drawn into. Mesa's software rasteriser
// waits for all drawing in flight whenever textures are bound while the
// one read is a texture it drew into recently, which would cut the lit
// things into as many waits as they have textures.
//
// Every pass ends with no shader in use, texture 0 on units 0 to 3, unit 0
// active, the window as the draw target with the view's viewport and
// camera projection, and the normal blend function.
class LightingPass {
public:
    enum Target : int { screenTarget = 0, lightTarget = 1 };

    // Creates the light buffer: one RGB colour texture, clamped at the
    // edges, nearest sampling (it is read texel for texel), no mipmaps.
    LightingPass();
    LightingPass(const LightingPass&) = delete;
    LightingPass& operator=(const LightingPass&) = delete;
    ~LightingPass();

    // Fills the light buffer for the pass's first batch of lit things ahead
    // of it, so that a frame can draw into the buffer before it draws on
    // the screen: the screen is then one uninterrupted run of drawing, and
    // the wait for the copy falls before it. The registry must not change
    // until render, which then draws exactly what it would have drawn
    // without it. Leaves the GL state as a pass does.
    void prepare(const RenderView& view);
    // One pass; an incomplete view draws nothing and touches no GL state.
    void render(const RenderView& view);

    // 0 the window with the view's viewport and camera; 1 the light buffer
    // with the effective (expanded) ones; anything else nothing. Only
    // meaningful during a pass.
    void bindTarget(Target target);
    // Opaque black, on the light buffer.
    void clearLightBuffer();

    // The light buffer drawn into (read by the shader, or copied for it).
    const OpenGL::FramebufferObject& getLightBuffer() const { return lightBuffer; }
    RenderingInterface& getRenderingInterface() { return renderingInterface; }

private:
    typedef RenderLayerRegistry::Layer Layer;

    // What prepare left in the light buffer, handed over: the lights up to
    // and including the drawnLights-th (none: the buffer only cleared), for
    // the registry with those layer sizes.
    struct Prepared {
        const RenderLayerRegistry* registry = nullptr;
        std::size_t litCount = 0;
        std::size_t lightCount = 0;
        std::size_t drawnLights = 0;
    };

    // Look-ups, viewport, projection and the light buffer's size and
    // texture at the start of prepare and render; the promised GL state at
    // their end.
    void begin(const RenderView& view);
    void end();
    void setUpShader();
    // Clears the buffer, draws the lights [first, last] into it and hands
    // them to GL and, when copying, to the copy the shader reads.
    void fillLightBuffer(Layer::const_iterator first, Layer::const_iterator last);
    // Lit things drawn from now on read no light at all.
    void readDarkness();
    // Without GL_ARB_copy_image, or when the copy lost its texture (a failed
    // rebuild of the context), the shader reads the buffer itself.
    bool readsCopy() const { return lightCopy.hasTexture(0); }
    // The last light of the first batch of lit things the walk draws (the
    // lights in front of it are drawn with it); false when none is drawn.
    static bool findFirstBatch(const Layer& lit, const Layer& lights, Layer::const_iterator& q);
    // q the deepest light in front of the given depth (the lights before it
    // lie in front too); false when no light does.
    static bool lightsInFrontOf(const Layer& lights, double depth, Layer::const_iterator& q);
    void drawLayers(const RenderLayerRegistry& registry);
    void drawRenderable(BaseRenderable& renderable, Target target);
    // Waits for the run before this one to be drawn, and starts another.
    void endRun();
    // Deletes the fence of the last run, once it is passed if waitFirst.
    void forgetRuns(bool waitFirst);
    // Entries [first, last] of a layer, shallowest first.
    void drawAscending(Layer::const_iterator first, Layer::const_iterator last, Target target);
    // Entries [first, last] of a layer, deepest (last) first.
    void drawDescending(Layer::const_iterator first, Layer::const_iterator last, Target target);

    // Set only during a pass, each looked up once when it starts: a view
    // with a margin builds its effective viewport and camera afresh on every
    // request, and the light buffer is bound twice a batch.
    const RenderView* view;
    const OpenGL::Viewport* effectiveViewport;
    const OpenGL::Camera2D* effectiveCamera;
    Shader::GlobalShaderManager* shaders;
    RenderingInterface renderingInterface;
    OpenGL::FramebufferObject lightBuffer;
    // Holds only the copy's texture: its framebuffer is never bound for
    // drawing.
    OpenGL::FramebufferObject lightCopy;
    // A 1 x 1 black texture, never drawn into: what lit things read where no
    // light reaches them, the same as a cleared buffer without clearing one.
    class Darkness : public OpenGL::OpenGLObject {
    public:
        Darkness();
        ~Darkness() override;
        void bind() const;
        void releaseGLResources() override;
        void recreateGLResources() override;

    private:
        uint32_t name;  // 0 = none
    };
    Darkness darkness;
    Prepared prepared;
    // Things drawn since the last run ended, and the fence (a GLsync) that
    // ended it.
    int drawsInRun;
    void* previousRun;
};

}  // namespace Render
}  // namespace Project
