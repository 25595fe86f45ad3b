/*
 * Draws the aim line with additive blending. The blend factors and line width in force before the
 * draw are read first and put back afterwards, so later drawing is not affected.
 */
#include "weapon/LaserSightRenderable.h"

#include <GL/glew.h>

#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/BaseTextureBinder.h"

namespace Project {
namespace TWRender {

LaserSightRenderable::LaserSightRenderable() : enabled(true), lineWidth(1.0f) {}

LaserSightRenderable::~LaserSightRenderable() {}

// The rendering interface is passed as both the colour applier and the texture binder.
void LaserSightRenderable::render(Render::RenderingInterface& renderer) { draw(&renderer, &renderer); }

// Drawn as a slot item, the node's placement in info is ignored; only the applier and binder are
// used.
void LaserSightRenderable::draw(const Animation::PoseSlotDrawInfo& info) const { draw(info.applier, info.binder); }

void LaserSightRenderable::draw(OpenGL::ColorApplier* applier, Texture::BaseTextureBinder* binder) const {
    if (!enabled) return;
    GLint sourceFactor = GL_SRC_ALPHA;
    GLint destinationFactor = GL_ONE_MINUS_SRC_ALPHA;
    // The current blend factors are read here so they can be restored at the end. The initial
    // values apply only if the queries write nothing.
    glGetIntegerv(GL_BLEND_SRC, &sourceFactor);
    glGetIntegerv(GL_BLEND_DST, &destinationFactor);
    // Source times alpha plus the destination unscaled: the line adds light, so it brightens
    // anything it crosses.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    if (applier) {
        applier->applyColor(color);
        applier->applyLightingColors(lightingColors);
    }
    // Textures are unbound so the line is drawn untextured.
    if (binder) binder->unbind();
    GLfloat previousWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &previousWidth);
    glLineWidth(lineWidth);
    drawGeometry();
    // Restored in the reverse order it was set, together with the blend function below.
    glLineWidth(previousWidth);
    glBlendFunc(static_cast<GLenum>(sourceFactor), static_cast<GLenum>(destinationFactor));
}

void LaserSightRenderable::drawGeometry() const {
    glBegin(GL_LINES);
    glVertex2d(start.x(), start.y());
    glVertex2d(end.x(), end.y());
    glEnd();
}

}  // namespace TWRender
}  // namespace Project
