#include "graphics/render/LightingPass.h"

#include <GL/glew.h>

#include <iterator>
#include <string>

#include "graphics/opengl/TextureParameters.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/RenderView.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderSlots.h"

namespace Project {
namespace Render {

namespace {

// A string made once: the name is compared for every lit thing drawn.
const std::string& lightingShaderName() {
    static const std::string name("flatLighting");
    return name;
}
// The unit on which the lit things' shader finds the light buffer; units 0
// to 2 hold the layers of texture packs.
const int lightMapUnit = 3;
const int packUnitCount = 3;

// The buffer is read texel for texel (it has the effective viewport's size
// and is mapped onto it), so it is never shrunk and nearest sampling shows
// the same picture as linear; one filter for both also spares a software
// rasteriser the choice between them for every pixel.
OpenGL::TextureParameters lightBufferParameters() {
    return OpenGL::TextureParameters(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_NEAREST, GL_NEAREST, false);
}

// A software rasteriser bins what is drawn until it is handed over and lets
// the drawing run on ahead of it until the frame is shown: the lit things
// of a view with thousands of them would queue their bins by the hundred
// megabytes. Every so many things drawn the drawing waits until the
// rasteriser has caught up with the run before the last, which keeps it
// busy while bounding the queue.
const int drawsPerRun = 512;
// A driver that never signals a fence does not hang the game: one second.
const GLuint64 runWaitNanoseconds = 1000000000;

// A zero-sized camera side stands for no expansion rather than a division
// by zero.
double expansion(double effective, double screen) { return screen != 0 ? effective / screen : 1.0; }

}  // namespace

LightingPass::LightingPass()
    : view(nullptr),
      effectiveViewport(nullptr),
      effectiveCamera(nullptr),
      shaders(nullptr),
      renderingInterface(),
      lightBuffer(),
      lightCopy(),
      darkness(),
      drawsInRun(0),
      previousRun(nullptr) {
    lightBuffer.create();
    lightBuffer.attachTexture(0, GL_RGB, lightBufferParameters());
    if (GLEW_ARB_copy_image) {
        lightCopy.create();
        lightCopy.attachTexture(0, GL_RGB, lightBufferParameters());
    }
}

LightingPass::~LightingPass() { forgetRuns(false); }

LightingPass::Darkness::Darkness() : name(0) { recreateGLResources(); }

LightingPass::Darkness::~Darkness() { releaseGLResources(); }

void LightingPass::Darkness::bind() const { glBindTexture(GL_TEXTURE_2D, name); }

void LightingPass::Darkness::releaseGLResources() {
    if (name == 0) return;
    GLuint texture = name;
    glDeleteTextures(1, &texture);
    name = 0;
}

void LightingPass::Darkness::recreateGLResources() {
    releaseGLResources();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    name = texture;
    const unsigned char black[4] = {0, 0, 0, 255};
    glBindTexture(GL_TEXTURE_2D, texture);
    lightBufferParameters().apply(GL_TEXTURE_2D);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void LightingPass::prepare(const RenderView& renderView) {
    prepared = Prepared();
    if (!renderView.isComplete()) return;
    begin(renderView);
    const RenderLayerRegistry& registry = *view->getRegistry();
    const Layer& lit = registry.getLayer(RenderState::renderLayer);
    const Layer& lights = registry.getLayer(RenderState::lightLayer);
    Layer::const_iterator q;
    if (findFirstBatch(lit, lights, q)) {
        fillLightBuffer(lights.begin(), q);
        prepared.registry = &registry;
        prepared.litCount = lit.size();
        prepared.lightCount = lights.size();
        prepared.drawnLights = static_cast<std::size_t>(std::distance(lights.begin(), q)) + 1;
    }
    end();
}

void LightingPass::render(const RenderView& renderView) {
    if (!renderView.isComplete()) {
        prepared = Prepared();
        return;
    }
    begin(renderView);
    const RenderLayerRegistry& registry = *view->getRegistry();
    // Prepared for other layers, the buffer is filled again.
    if (prepared.registry != &registry ||
        prepared.litCount != registry.getLayer(RenderState::renderLayer).size() ||
        prepared.lightCount != registry.getLayer(RenderState::lightLayer).size()) {
        prepared = Prepared();
    }
    setUpShader();
    drawLayers(registry);
    prepared = Prepared();
    // Showing the frame waits for the rest.
    forgetRuns(false);
    drawsInRun = 0;
    end();
}

void LightingPass::begin(const RenderView& renderView) {
    view = &renderView;
    effectiveViewport = view->getEffectiveViewport();
    effectiveCamera = view->getEffectiveCamera();
    shaders = Shader::GlobalShaderManager::getInstance();

    lightBuffer.setSizeFromViewport(*effectiveViewport);
    if (readsCopy()) lightCopy.setSizeFromViewport(*effectiveViewport);
    view->getViewport()->apply();
    view->getCamera()->applyProjection();

    // Resizing replaces the buffers' textures, so the one read is bound
    // only now.
    glActiveTexture(GL_TEXTURE0 + lightMapUnit);
    (readsCopy() ? lightCopy : lightBuffer).bindTexture(0, GL_TEXTURE_2D);

    // Whatever was drawn since the last pass set colours without it.
    renderingInterface.forgetSentState();
    renderingInterface.setViewRegion(view->getCamera());
    const double viewHeight = view->getCamera()->getViewHeight();
    if (viewHeight > 0) renderingInterface.setPixelsPerWorldUnit(view->getViewport()->getHeight() / viewHeight);
}

void LightingPass::end() {
    glActiveTexture(GL_TEXTURE0 + lightMapUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int unit = 0; unit < packUnitCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (shaders) shaders->unuse();

    glActiveTexture(GL_TEXTURE0);
    bindTarget(screenTarget);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderingInterface.setViewRegion(nullptr);
    view = nullptr;
    effectiveViewport = nullptr;
    effectiveCamera = nullptr;
    shaders = nullptr;
}

void LightingPass::bindTarget(Target target) {
    if (!view) return;
    if (target == screenTarget) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        view->getViewport()->apply();
        view->getCamera()->applyProjection();
    } else if (target == lightTarget) {
        lightBuffer.bind(GL_FRAMEBUFFER_EXT);
        // The buffer is exactly the effective viewport's size: it is filled
        // from its own corner, wherever the screen viewport lies in the
        // window, and the shader maps view positions onto it.
        glViewport(0, 0, effectiveViewport->getWidth(), effectiveViewport->getHeight());
        effectiveCamera->applyProjection();
    }
}

void LightingPass::fillLightBuffer(Layer::const_iterator first, Layer::const_iterator last) {
    clearLightBuffer();
    drawAscending(first, last, lightTarget);
    // A software rasteriser fills the buffer only once it is handed over;
    // handed over now, it is filled while other things are submitted
    // instead of when the first lit thing reads it.
    glFlush();
    if (readsCopy()) {
        glCopyImageSubData(lightBuffer.getTextureName(0), GL_TEXTURE_2D, 0, 0, 0, 0, lightCopy.getTextureName(0),
                           GL_TEXTURE_2D, 0, 0, 0, 0, lightBuffer.getWidth(), lightBuffer.getHeight(), 1);
    }
}

void LightingPass::readDarkness() {
    GLint active = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0 + lightMapUnit);
    darkness.bind();
    glActiveTexture(active);
}

void LightingPass::clearLightBuffer() {
    glClearColor(0, 0, 0, 1);
    bindTarget(lightTarget);
    glClear(GL_COLOR_BUFFER_BIT);
}

void LightingPass::setUpShader() {
    if (!shaders || !shaders->useShader(lightingShaderName())) return;
    Shader::UniformInterface& uniforms = shaders->getUniformInterface();
    uniforms.setUniformInt(Shader::lightMapUniform, lightMapUnit);
    for (int layer = 0; layer < packUnitCount; ++layer) {
        uniforms.setUniformInt(Shader::samplerSlotForLayer(layer), layer);
    }
    uniforms.setUniformColor(Shader::ambientLightUniform, view->getAmbientLight());
    const OpenGL::Camera2D* screen = view->getCamera();
    uniforms.setUniformVector2(Shader::lightExpansionFactorUniform,
                               Math::Vector2(expansion(effectiveCamera->getViewWidth(), screen->getViewWidth()),
                                             expansion(effectiveCamera->getViewHeight(), screen->getViewHeight())));
}

void LightingPass::drawRenderable(BaseRenderable& renderable, Target target) {
    const RenderState& state = renderable.getRenderState();
    renderingInterface.setCurrentColor(state.getColorPack().getMainColor());
    glBlendFunc(state.getBlendSource(), state.getBlendDestination());

    if (target == screenTarget) {
        if (shaders && shaders->useShader(lightingShaderName())) {
            renderingInterface.setSpecularFactor(view->getSpecularTint() * state.getEffectiveColor());
            renderingInterface.setGlowFactor(state.getColorPack().getGlowFactor());
            renderingInterface.setVertexSpecularColor(OpenGL::Color(0, 0, 0, 1));
            renderingInterface.setVertexGlowColor(state.getGlowColor());
        }
    } else if (shaders) {
        shaders->unuse();  // lights draw with the fixed pipeline
    }
    renderable.render(renderingInterface);
    if (++drawsInRun >= drawsPerRun) endRun();
}

void LightingPass::endRun() {
    drawsInRun = 0;
    if (!GLEW_ARB_sync) return;
    GLsync run = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    forgetRuns(true);
    previousRun = run;
}

void LightingPass::forgetRuns(bool waitFirst) {
    // A fence of a context rebuilt since is not one of this context's.
    GLsync run = static_cast<GLsync>(previousRun);
    previousRun = nullptr;
    if (!run || !glIsSync(run)) return;
    if (waitFirst) glClientWaitSync(run, GL_SYNC_FLUSH_COMMANDS_BIT, runWaitNanoseconds);
    glDeleteSync(run);
}

void LightingPass::drawAscending(Layer::const_iterator first, Layer::const_iterator last, Target target) {
    for (Layer::const_iterator it = first;; ++it) {
        drawRenderable(*it->second.get(), target);
        if (it == last) break;
    }
}

void LightingPass::drawDescending(Layer::const_iterator first, Layer::const_iterator last, Target target) {
    for (Layer::const_iterator it = last;; --it) {
        drawRenderable(*it->second.get(), target);
        if (it == first) break;
    }
}

bool LightingPass::lightsInFrontOf(const Layer& lights, double depth, Layer::const_iterator& q) {
    Layer::const_iterator firstNotInFront = RenderLayerRegistry::lowerBound(lights, depth);
    if (firstNotInFront == lights.begin()) return false;
    q = std::prev(firstNotInFront);
    return true;
}

bool LightingPass::findFirstBatch(const Layer& lit, const Layer& lights, Layer::const_iterator& q) {
    if (lights.empty() || lit.empty()) return false;
    // As the walk in drawLayers goes, up to its first batch.
    q = std::prev(lights.end());
    for (;;) {
        Layer::const_iterator p = RenderLayerRegistry::upperBound(lit, q->first);
        if (p != lit.end()) return true;
        if (p == lit.begin() || !lightsInFrontOf(lights, std::prev(p)->first, q)) return false;
    }
}

void LightingPass::drawLayers(const RenderLayerRegistry& registry) {
    const Layer& lit = registry.getLayer(RenderState::renderLayer);
    const Layer& lights = registry.getLayer(RenderState::lightLayer);

    if (lights.empty()) {
        bindTarget(screenTarget);
        if (!lit.empty()) {
            readDarkness();
            drawDescending(lit.begin(), std::prev(lit.end()), screenTarget);
        }
        return;
    }
    if (lit.empty()) return;  // lights light nothing: not even they are drawn

    // Walk the lit things from the deepest: each batch is the run of lit
    // things that lie behind the same set of lights (q and everything in
    // front of it), drawn after the buffer is filled with those lights,
    // unless prepare filled it so for the first batch.
    Layer::const_iterator q = std::prev(lights.end());
    Layer::const_iterator r = std::prev(lit.end());
    bool first = true;
    for (;;) {
        Layer::const_iterator p = RenderLayerRegistry::upperBound(lit, q->first);
        if (p != lit.end()) {
            const std::size_t drawnLights = static_cast<std::size_t>(std::distance(lights.begin(), q)) + 1;
            if (!first || !prepared.registry || prepared.drawnLights != drawnLights) fillLightBuffer(lights.begin(), q);
            first = false;
            bindTarget(screenTarget);
            drawDescending(p, r, screenTarget);
        }
        if (p == lit.begin()) break;
        r = std::prev(p);
        if (!lightsInFrontOf(lights, r->first, q)) {
            // What lies in front of every light sees none of them.
            bindTarget(screenTarget);
            readDarkness();
            drawDescending(lit.begin(), r, screenTarget);
            break;
        }
    }
    bindTarget(screenTarget);
}

}  // namespace Render
}  // namespace Project
