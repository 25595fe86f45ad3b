#include "object/laser/LaserRenderable.h"

#include <GL/glew.h>

#include "foundation/math/Color.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/RenderingInterface.h"
#include "object/laser/LaserTypes.h"

namespace Project {
namespace TWObject {

namespace {

// World units to pixels at the current projection, the way the game display
// converts them: the projection's vertical scale spans the viewport's height.
double worldToPixels(double length) {
    GLint viewport[4] = {0, 0, 0, 0};
    GLdouble projection[16] = {0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    return length * projection[5] * viewport[3] * 0.5;
}

const int hitCircleSegments = 32;

}  // namespace

LaserRenderable::LaserRenderable()
    : entries(),
      lineWidth(Setting::findSetting("laser.lineWidth")),
      alpha(Setting::findSetting("laser.alpha")),
      hitCircleRadius(Setting::findSetting("laser.hitCircleRadius")) {
    getRenderState().setAdditiveBlend();
    getRenderState().setDepth(Setting::findSetting("render.laserDepth").getDouble());
}

LaserRenderable::~LaserRenderable() {}

void LaserRenderable::addEntry(const LaserEntry& entry) { entries.pushBack(entry); }

void LaserRenderable::clearEntries() { entries.clear(); }

void LaserRenderable::render(Render::RenderingInterface& renderer) {
    renderer.unbind();
    GLfloat previousWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &previousWidth);
    // A beam is never thinner than a pixel: far out, a line narrower than
    // that would fade with multisampling on, and a width of 0 is refused by
    // GL outright.
    const double pixels = worldToPixels(lineWidth.getDouble());
    glLineWidth(static_cast<GLfloat>(pixels > 1.0 ? pixels : 1.0));
    // The lighting shader takes the colour and the alpha of untextured
    // drawing from the vertex colour and adds glow only from a glow image: a
    // beam coloured (0,0,0,0) with its colour in the glow factor alone would
    // not be drawn at all. So the beam's colour goes into the vertex colour
    // as well as into the glow that keeps it bright in the dark.
    renderer.setVertexGlowColor(OpenGL::Color(OpenGL::Color::white, 1.0f));
    OpenGL::Color color;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const LaserEntry& entry = entries.get(i);
        // Beams of one colour follow each other, so the colour is looked
        // up only when it changes.
        if (i == 0 || entry.colourType != entries.get(i - 1).colourType) color = laserColor(entry.colourType);
        color.setAlpha(alpha.getFloat());
        renderer.applyColor(color);
        renderer.setGlowFactor(color);
        OpenGL::drawSegment(entry.start, entry.end);
        if (entry.hit) {
            color.setAlpha(1.0f);
            renderer.applyColor(color);
            renderer.setGlowFactor(color);
            OpenGL::drawCircle(entry.end, hitCircleRadius.getDouble(), true, hitCircleSegments);
        }
    }
    glLineWidth(previousWidth);
}

void LaserRenderable::addedToWorld(World::GameWorld& world) {
    world.addRenderable(std::dynamic_pointer_cast<Render::Renderable>(getSelf().lock()), false);
}

bool LaserRenderable::inPhase1() const { return true; }

void LaserRenderable::updatePhase1(World::PhaseContext&) { clearEntries(); }

}  // namespace TWObject
}  // namespace Project
