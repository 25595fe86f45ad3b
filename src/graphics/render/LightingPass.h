#pragma once

#include <cstdint>

#include "graphics/opengl/FramebufferObject.h"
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

    // One pass; an incomplete view draws nothing and touches no GL state.
    void render(const RenderView& view);

    // 0 the window with the view's viewport and camera; 1 the light buffer
    // with the effective (expanded) ones; anything else nothing. Only
    // meaningful during a pass.
    void bindTarget(Target target);
    // Opaque black, on the light buffer.
    void clearLightBuffer();

    // The light buffer drawn into, read by the shader.
    const OpenGL::FramebufferObject& getLightBuffer() const { return lightBuffer; }
    RenderingInterface& getRenderingInterface() { return renderingInterface; }

private:
    typedef RenderLayerRegistry::Layer Layer;

    void setUpShader();
    void drawLayers(const RenderLayerRegistry& registry);
    void drawRenderable(BaseRenderable& renderable, Target target);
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
};

}  // namespace Render
}  // namespace Project
