#include "effect/BGLightRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "effect/BGLightManager.h"
#include "effect/BGLightSource.h"
#include "effect/BGShadowEdgeDrawCallback.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/physics/PhysicsQueries.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/TextureParameters.h"
#include "graphics/opengl/Viewport.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderSlots.h"

namespace Project {
namespace TWRender {

namespace {

const char* const lightShaderName = "lightRadius";
// The sum's colour and its stencil, by the framebuffer's slots.
const int colorSlot = 0;
const int depthStencilSlot = 3;
// The stencil's 8 bits give 255 marks besides the cleared 0.
const int maxStencilMark = 255;
// Past this many lights in view the whole lit area is capped at once.
const std::uint32_t maxWeighedLights = 64;
// The grid, a side, over which the lights' sum is weighed for the cap.
const int capCells = 32;

OpenGL::TextureParameters bufferParameters() {
    return OpenGL::TextureParameters(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_NEAREST, GL_NEAREST, false);
}

// One quad through the camera's four corners, taken with the corner flag
// pairs (0, 0), (0, 1), (1, 1), (1, 0); textured, each corner's flag pair is
// its texture coordinate, so that a buffer of the screen's size falls back
// on the pixels it was drawn on.
void drawOverView(const OpenGL::Camera2D& camera, bool textured) {
    glBegin(GL_QUADS);
    const bool flags[4][2] = {{false, false}, {false, true}, {true, true}, {true, false}};
    for (const auto& corner : flags) {
        if (textured) glTexCoord2d(corner[0] ? 1.0 : 0.0, corner[1] ? 1.0 : 0.0);
        OpenGL::glVertexVector(camera.getViewCorner(corner[0], corner[1]));
    }
    glEnd();
}

// An octagon around the disc of the light's radius times the fraction. A
// software rasteriser shades each 4 x 4 block of pixels once for every
// triangle that touches it, so the few inner edges of an octagon's fan cost
// less than the 5% of its area that lies outside the circle.
void drawDisc(const BGLightSource& light, double fraction) {
    const int sides = 8;
    const double reach = fraction * light.getRadius() / std::cos(Math::PI / sides);
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < sides; ++i) {
        const Math::Angle angle(2.0 * Math::PI * i / sides);
        OpenGL::glVertexVector(light.getPosition() + Math::Vector2(angle) * reach);
    }
    glEnd();
}

// The brightness below which a light in the tint changes nothing in the
// bound colour buffer: it would add less than half a step of the buffer's
// colour to the tint's strongest component, which rounds to nothing.
double faintestBrightness(const OpenGL::Color& tint) {
    GLint bits = 8;
    glGetIntegerv(GL_RED_BITS, &bits);
    const double halfStep = 0.45 / ((1 << std::min(std::max(bits, 1), 16)) - 1);
    const double weight = std::max(std::max(tint.getRed(), tint.getGreen()), tint.getBlue());
    return weight > 0.0 ? halfStep / weight : 1.0;
}

// The fraction of its radius within which a light of the brightness changes
// the colour buffer, given the faintest brightness that does. The shader's
// fall-off is (1 - r)^2.
double visibleReach(double brightness, double faintest) {
    if (brightness <= faintest) return 0.0;
    return 1.0 - std::sqrt(faintest / brightness);
}

}  // namespace

BGLightRenderer::BGLightRenderer()
    : ready(false), lightColor(1.0f, 1.0f, 1.0f, 1.0f), width(0), height(0), drawnLights(0), meetingView() {
    sumBuffer.create();
    const bool colorMade = sumBuffer.attachTexture(colorSlot, GL_RGBA, bufferParameters());
    const bool stencilMade = sumBuffer.attachTexture(depthStencilSlot, GL_DEPTH_STENCIL, bufferParameters());
    if (colorMade && stencilMade && sumBuffer.bind(GL_FRAMEBUFFER_EXT)) {
        ready = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    }
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

BGLightRenderer::~BGLightRenderer() {}

BGLightRenderer::VisibleLight::VisibleLight()
    : light(nullptr), clip(Math::Vector2(), Math::Vector2()), pixels{0, 0, 0, 0} {}

Physics::FixtureFilter BGLightRenderer::shadowFilter() {
    Physics::FixtureFilter filter;
    filter.setCategoryMode(Physics::MatchAnyBit);
    filter.setCategoryBits(Collision::CategoryShadow);
    filter.setMaskMode(Physics::MatchAlways);
    filter.setIgnoreSensors(true);
    return filter;
}

void BGLightRenderer::render(const OpenGL::Camera2D& camera, const OpenGL::Viewport& viewport,
                             const OpenGL::Color& background) {
    drawnLights = 0;
    if (!ready || lightColor.isZero()) return;
    glEnable(GL_BLEND);
    width = viewport.getWidth();
    height = viewport.getHeight();

    // The lights that add something, and the pixels they cover together.
    const Spatial::AlignedBox2D view(camera);
    const Physics::FixtureFilter filter = shadowFilter();
    Container::Vector<VisibleLight> visible;
    const BGLightManager* manager = BGLightManager::getInstance();
    Shader::GlobalShaderManager* shaders = Shader::GlobalShaderManager::getInstance();
    // Without the light's shader a light adds nothing.
    if (manager && shaders && shaders->hasProfile(lightShaderName)) {
        Container::Vector<VisibleLight> inView;
        manager->findLightsMeeting(view, meetingView);
        for (const BGLightSource* light : meetingView) {
            VisibleLight entry;
            if (light && findLightInView(*light, camera, view, entry)) inView.add(entry);
        }
        const std::vector<std::uint32_t> order = drawingOrder(inView, view);
        for (std::uint32_t i = 0; i < order.size() && visible.size() < maxLightsPerFrame(); ++i) {
            const VisibleLight& entry = inView.get(order[i]);
            if (isUnhidden(*entry.light, filter)) visible.add(entry);
        }
    }
    drawnLights = visible.size();
    glBlendFunc(GL_ONE, GL_ONE);
    // Nothing to add: the sum would be black everywhere.
    if (visible.isEmpty()) return;
    PixelRect lit{width, height, 0, 0};
    int right = 0, top = 0;
    for (std::uint32_t i = 0; i < visible.size(); ++i) {
        const PixelRect& rect = visible.get(i).pixels;
        lit.x = std::min(lit.x, rect.x);
        lit.y = std::min(lit.y, rect.y);
        right = std::max(right, rect.x + rect.width);
        top = std::max(top, rect.y + rect.height);
    }
    lit.width = right - lit.x;
    lit.height = top - lit.y;

    const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_SCISSOR_TEST);
    GLint screenStencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &screenStencilBits);
    if (screenStencilBits >= 8) {
        glDisable(GL_TEXTURE_2D);
        addLights(camera, visible, filter, lit, viewport.getX(), viewport.getY(), true);
        capSumOnScreen(camera, visible, lit, background, viewport.getX(), viewport.getY());
    } else {
        sumBuffer.setSize(width, height);
        sumBuffer.bind(GL_FRAMEBUFFER_EXT);
        glViewport(0, 0, width, height);
        addLights(camera, visible, filter, lit, 0, 0, false);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        viewport.apply();
        glScissor(viewport.getX() + lit.x, viewport.getY() + lit.y, lit.width, lit.height);
        OpenGL::applyColor(lightColor);
        glEnable(GL_TEXTURE_2D);
        sumBuffer.bindTexture(colorSlot, GL_TEXTURE_2D);
        drawOverView(camera, true);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    OpenGL::applyClearColor(background);
    glBlendFunc(GL_ONE, GL_ONE);
    if (texturing) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glDisable(GL_SCISSOR_TEST);
}

void BGLightRenderer::addLights(const OpenGL::Camera2D& camera, const Container::Vector<VisibleLight>& visible,
                                const Physics::FixtureFilter& filter, const PixelRect& lit, int x, int y,
                                bool onScreen) {
    // On the screen each light adds itself tinted onto the background; in
    // the buffer the plain sum is made from black and tinted as it is added
    // to the screen.
    const OpenGL::Color tint = onScreen ? lightColor : OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const double faintest = faintestBrightness(tint);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glBlendFunc(GL_ONE, GL_ONE);
    glClearStencil(0);
    // The depth shares its words with the stencil and is never tested:
    // clearing both writes whole words where clearing the stencil alone
    // would read each back and mask it (the game keeps depth writes off).
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDepthMask(GL_TRUE);
    const GLbitfield depthStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // Each light marks its shadows with a stencil value of its own, so that
    // the marks of the lights before it need no clearing; the stencil is
    // cleared again only when the values run out.
    int mark = maxStencilMark;
    for (std::uint32_t i = 0; i < visible.size(); ++i) {
        if (mark == maxStencilMark) {
            glScissor(x + lit.x, y + lit.y, lit.width, lit.height);
            // On the screen the lights add onto the background.
            glClear(i == 0 && !onScreen ? GL_COLOR_BUFFER_BIT | depthStencil : depthStencil);
            mark = 0;
        }
        addLight(camera, visible.get(i), filter, tint, faintest, ++mark, x, y);
    }
    Shader::GlobalShaderManager::getInstance()->unuse();
    glDepthMask(depthWrites);
}

void BGLightRenderer::capSumOnScreen(const OpenGL::Camera2D& camera, const Container::Vector<VisibleLight>& visible,
                                     const PixelRect& lit, const OpenGL::Color& background, int x, int y) {
    // Each pixel holds background + light colour x (the sum of its lights),
    // but the lights saturate before the tint: background + light colour x
    // min(sum, 1) is the smaller of that and background + light colour. One
    // light alone never passes full brightness, so the cap is drawn only
    // where several together may.
    double brightness = 0.0;
    for (std::uint32_t i = 0; i < visible.size(); ++i) brightness += visible.get(i).light->getBrightness();
    if (brightness <= 1.0) return;
    const float red = std::min(background.getRed() + lightColor.getRed(), 1.0f);
    const float green = std::min(background.getGreen() + lightColor.getGreen(), 1.0f);
    const float blue = std::min(background.getBlue() + lightColor.getBlue(), 1.0f);
    // A cap at full brightness is where the colour buffer stops anyway.
    if (red >= 1.0f && green >= 1.0f && blue >= 1.0f) return;
    glColor4f(red, green, blue, 1.0f);
    glBlendEquation(GL_MIN);
    glScissor(x + lit.x, y + lit.y, lit.width, lit.height);
    if (visible.size() > maxWeighedLights) {
        // Weighing every light in every cell would cost more than capping
        // all.
        drawOverView(camera, false);
    } else {
        // The cells of a grid over the lit part of the view where the sum
        // may pass 1, a run of them in a row as one quad.
        Spatial::AlignedBox2D litBox(visible.get(0).clip);
        for (std::uint32_t i = 1; i < visible.size(); ++i) {
            litBox.includePoint(visible.get(i).clip.getMinCorner());
            litBox.includePoint(visible.get(i).clip.getMaxCorner());
        }
        const double cellWidth = litBox.getWidth() / capCells;
        const double cellHeight = litBox.getHeight() / capCells;
        const double slack = 0.5 * std::hypot(cellWidth, cellHeight);
        glBegin(GL_QUADS);
        for (int row = 0; row < capCells; ++row) {
            const double bottom = litBox.getMinY() + row * cellHeight;
            int runStart = -1;
            for (int column = 0; column <= capCells; ++column) {
                const Math::Vector2 centre(litBox.getMinX() + (column + 0.5) * cellWidth, bottom + 0.5 * cellHeight);
                const bool capped = column < capCells && maySaturate(visible, centre, slack);
                if (capped && runStart < 0) runStart = column;
                if (capped || runStart < 0) continue;
                const double left = litBox.getMinX() + runStart * cellWidth;
                const double right = litBox.getMinX() + column * cellWidth;
                glVertex2d(left, bottom);
                glVertex2d(right, bottom);
                glVertex2d(right, bottom + cellHeight);
                glVertex2d(left, bottom + cellHeight);
                runStart = -1;
            }
        }
        glEnd();
    }
    glBlendEquation(GL_FUNC_ADD);
}

bool BGLightRenderer::maySaturate(const Container::Vector<VisibleLight>& visible, const Math::Vector2& centre,
                                  double slack) {
    // A light j adds at most bj (1 - d / Rj)^2 at a distance d, and every
    // point within the slack of the centre lies at least d - slack from it.
    double most = 0.0;
    for (std::uint32_t j = 0; j < visible.size() && most <= 1.0; ++j) {
        const BGLightSource& light = *visible.get(j).light;
        if (light.getRadius() <= 0.0) continue;
        const double gap = std::max(light.getPosition().distanceTo(centre) - slack, 0.0);
        const double left = 1.0 - gap / light.getRadius();
        if (left > 0.0) most += light.getBrightness() * left * left;
    }
    return most > 1.0;
}

bool BGLightRenderer::findLightInView(const BGLightSource& light, const OpenGL::Camera2D& camera,
                                      const Spatial::AlignedBox2D& view, VisibleLight& visible) const {
    if (!light.isEnabled() || light.getBrightness() <= 0.0f) return false;
    const double radius = light.getRadius();
    const Spatial::AlignedBox2D lightBox(2.0 * radius, 2.0 * radius, light.getPosition());
    if (!view.getIntersection(lightBox, &visible.clip)) return false;
    visible.light = &light;
    visible.pixels = pixelsOf(visible.clip, camera);
    return true;
}

bool BGLightRenderer::isUnhidden(const BGLightSource& light, const Physics::FixtureFilter& filter) {
    // A light inside something that casts shadows (not its own) is hidden.
    World::GameWorld* world = World::GameWorld::getInstance();
    return !world || Physics::isPointClear(world->getPhysicsWorld(), light.getPosition(), filter, light.getBodies());
}

std::vector<std::uint32_t> BGLightRenderer::drawingOrder(const Container::Vector<VisibleLight>& inView,
                                                         const Spatial::AlignedBox2D& view) {
    std::vector<std::uint32_t> order(inView.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Within the cap every light is drawn, in the order the manager keeps.
    if (order.size() <= maxLightsPerFrame()) return order;
    // Past it, what a light adds to the view goes first: its brightness over
    // the part of the view it reaches, then its nearness to the view's
    // centre, then its place, so that a frame's choice does not depend on
    // where the lights happen to live in memory.
    const Math::Vector2 centre = view.getCenter();
    auto weight = [](const VisibleLight& v) { return v.light->getBrightness() * v.clip.getWidth() * v.clip.getHeight(); };
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const VisibleLight& first = inView.get(a);
        const VisibleLight& second = inView.get(b);
        const double firstWeight = weight(first), secondWeight = weight(second);
        if (firstWeight != secondWeight) return firstWeight > secondWeight;
        const double firstGap = first.light->getPosition().distanceTo(centre);
        const double secondGap = second.light->getPosition().distanceTo(centre);
        if (firstGap != secondGap) return firstGap < secondGap;
        const Math::Vector2& p = first.light->getPosition();
        const Math::Vector2& q = second.light->getPosition();
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    return order;
}

void BGLightRenderer::addLight(const OpenGL::Camera2D& camera, const VisibleLight& visible,
                               const Physics::FixtureFilter& filter, const OpenGL::Color& tint, double faintest,
                               int mark, int x, int y) {
    const BGLightSource& light = *visible.light;
    Shader::GlobalShaderManager& shaders = *Shader::GlobalShaderManager::getInstance();
    // Past its reach the light adds nothing, shadowed or not, so nothing of
    // it is drawn there: neither its shadows, which would cost a stencil
    // write for each pixel and binning for each tile they cross, nor the
    // corners of its disc. Two pixels more cover where the rasteriser rounds
    // a shadow's edges.
    const double fraction = visibleReach(light.getBrightness(), faintest);
    const double pixel =
        std::max(camera.getViewWidth() / std::max(width, 1), camera.getViewHeight() / std::max(height, 1));
    const double reach = fraction * light.getRadius() + 2.0 * pixel;
    Spatial::AlignedBox2D reached(visible.clip);
    if (!visible.clip.getIntersection(Spatial::AlignedBox2D(2.0 * reach, 2.0 * reach, light.getPosition()), &reached)) {
        return;
    }
    const PixelRect pixels = pixelsOf(reached, camera);
    glScissor(x + pixels.x, y + pixels.y, pixels.width, pixels.height);

    // The shadows: the light's mark in the stencil, no colour. Where none
    // was drawn no pixel holds the mark (each light since the last clear has
    // its own), so the disc is added without testing the stencil.
    World::GameWorld* world = World::GameWorld::getInstance();
    if (world) {
        shaders.unuse();
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Bodies between an off-screen light and what it reaches still cast
        // shadows into it.
        Spatial::AlignedBox2D queryBox(reached);
        queryBox.includePoint(light.getPosition());
        BGShadowEdgeDrawCallback shadows(light);
        shadows.setFilter(filter);
        shadows.setClipBox(queryBox);
        shadows.setReach(reach);
        shadows.setIgnoredBodies(light.getBodies());
        world->getPhysicsWorld().queryAABB(queryBox, &shadows);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        if (!shadows.hasDrawn()) glDisable(GL_STENCIL_TEST);
    }

    // The disc where no shadow lies, in the tint weighted by the brightness:
    // a polygon around the part of the disc that changes the colour, cut to
    // what the view shows of the reach by the scissor.
    if (shaders.useShader(lightShaderName)) {
        // The shader weighs the colour by its alpha, the brightness.
        glColor4f(tint.getRed(), tint.getGreen(), tint.getBlue(), light.getBrightness());
        Shader::UniformInterface& uniforms = shaders.getUniformInterface();
        uniforms.setUniformVector2(Shader::lightPositionUniform, light.getPosition());
        uniforms.setUniformFloat(Shader::lightRadiusUniform, static_cast<float>(light.getRadius()));
        drawDisc(light, fraction);
    }
    glDisable(GL_STENCIL_TEST);
}

BGLightRenderer::PixelRect BGLightRenderer::pixelsOf(const Spatial::AlignedBox2D& box,
                                                     const OpenGL::Camera2D& camera) const {
    // The box's corners as fractions of the view (the camera may be turned),
    // then whole pixels reaching at least over them.
    const double inf = std::numeric_limits<double>::infinity();
    double minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (int corner = 0; corner < 4; ++corner) {
        const Math::Vector2 fraction = camera.worldToView(box.getCorner(corner & 1, corner & 2));
        minX = std::min(minX, fraction.x());
        minY = std::min(minY, fraction.y());
        maxX = std::max(maxX, fraction.x());
        maxY = std::max(maxY, fraction.y());
    }
    PixelRect rect;
    rect.x = std::max(0, static_cast<int>(std::floor(minX * width)) - 1);
    rect.y = std::max(0, static_cast<int>(std::floor(minY * height)) - 1);
    rect.width = std::max(0, std::min(width, static_cast<int>(std::ceil(maxX * width)) + 1) - rect.x);
    rect.height = std::max(0, std::min(height, static_cast<int>(std::ceil(maxY * height)) + 1) - rect.y);
    return rect;
}

}  // namespace TWRender
}  // namespace Project
