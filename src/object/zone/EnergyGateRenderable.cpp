/*
 * Draws an energy gate's bands with immediate-mode OpenGL. isVisible runs updateLook only for a
 * gate about to be drawn, turning the followed look's time and on state into the front band's
 * width factor and the alpha of the render state's colours. render then walks the shape's edges
 * and draws on each a back band and then a front band over it.
 */
#include "object/zone/EnergyGateRenderable.h"

#include <GL/glew.h>

#include <cmath>

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/VertexSequence.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWObject {

namespace {

const double pi = 3.14159265358979323846;

// The look of every gate, read whenever one is about to be drawn.
struct GateLookSettings {
    Setting::SettingHandle offAlpha;
    Setting::SettingHandle offPulsateFactor;
    Setting::SettingHandle pulsatePeriodSecs;
    Setting::SettingHandle pulsateWidthMagnitude;
    Setting::SettingHandle pulsateAlphaMagnitude;
};

// Bound on the first call, with offAlpha standing as the test for all five; the values themselves
// are read through the handles each time.
const GateLookSettings& gateLookSettings() {
    static GateLookSettings settings;
    if (!settings.offAlpha.isSet()) {
        settings.offAlpha = Setting::findSetting("enGate.offAlpha");
        settings.offPulsateFactor = Setting::findSetting("enGate.offPulsateFactor");
        settings.pulsatePeriodSecs = Setting::findSetting("enGate.pulsatePeriodSecs");
        settings.pulsateWidthMagnitude = Setting::findSetting("enGate.pulsateWidthMagnitude");
        settings.pulsateAlphaMagnitude = Setting::findSetting("enGate.pulsateAlphaMagnitude");
    }
    return settings;
}

// Only vertex sequences have edges; any other shape is never visible and draws nothing.
const Spatial::VertexSequence* edgesOf(const Spatial::SpatialObject2D* shape) {
    return dynamic_cast<const Spatial::VertexSequence*>(shape);
}

// One pointed band along the edge from a to b (length length, unit
// direction d, half width w as a vector across it).
void drawBand(const Math::Vector2& a, const Math::Vector2& b, const Math::Vector2& d, const Math::Vector2& w,
              double length, double expand, double scroll, double height) {
    // The band starts as a point at a, reaches its full width w on each side expand units in, and
    // narrows back to a point at b. Texture v counts sprite heights along the edge: with scroll
    // 10, length 100 and height 50 it runs from 0.2 to 2.2, so the texture shows twice and slides
    // as scroll grows.
    const Math::Vector2 innerA = a + d * expand;
    const Math::Vector2 innerB = b - d * expand;
    const double vStart = scroll / height;
    const double vEnd = (scroll + length) / height;
    const double vTaper = expand / height;
    // Six vertices, four triangles: the tip at a, the two wide corners near a, the two near b, the
    // tip at b.
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0.5, vStart);
    glVertex2d(a.x(), a.y());
    glTexCoord2d(0.0, vStart + vTaper);
    glVertex2d(innerA.x() - w.x(), innerA.y() - w.y());
    glTexCoord2d(1.0, vStart + vTaper);
    glVertex2d(innerA.x() + w.x(), innerA.y() + w.y());
    glTexCoord2d(0.0, vEnd - vTaper);
    glVertex2d(innerB.x() - w.x(), innerB.y() - w.y());
    glTexCoord2d(1.0, vEnd - vTaper);
    glVertex2d(innerB.x() + w.x(), innerB.y() + w.y());
    glTexCoord2d(0.5, vEnd);
    glVertex2d(b.x(), b.y());
    glEnd();
}

}  // namespace

EnergyGateRenderable::EnergyGateRenderable(const std::shared_ptr<const Texture::Sprite>& backSprite,
                                           const std::shared_ptr<const Texture::Sprite>& frontSprite,
                                           const std::shared_ptr<const Spatial::SpatialObject2D>& shape)
    : pulsateFactor(1.0),
      ownLook(),
      look(&ownLook),
      backSprite(backSprite),
      frontSprite(frontSprite),
      shape(shape) {
    // Only the own look's rate is set; its updated flag stays false, so a renderable following
    // nothing keeps its first look.
    ownLook.scrollRate = Setting::findSetting("enGate.scrollRate").getDouble();
}

EnergyGateRenderable::~EnergyGateRenderable() {}

bool EnergyGateRenderable::isVisible(Render::RenderRegistryInterface& registry) {
    const Spatial::VertexSequence* edges = edgesOf(shape.get());
    // The look is brought up to date only once a gate passes these tests, so gates that are not
    // drawn skip that work.
    if (!(edges && edges->getEdgeCount() > 0 && BaseRenderable::isVisible(registry))) return false;
    updateLook();
    return true;
}

void EnergyGateRenderable::follow(const EnergyGateLook* followed) { look = followed ? followed : &ownLook; }

void EnergyGateRenderable::updateLook() {
    if (!look->updated) return;
    const GateLookSettings& settings = gateLookSettings();
    float alpha = settings.offAlpha.getFloat();
    double pulsate = settings.offPulsateFactor.getDouble();
    if (look->on) {
        const double period = settings.pulsatePeriodSecs.getDouble();
        // A period of 0 (or none set) holds the pulse still instead of
        // dividing by it.
        const double s = period > 0.0 ? std::sin(2.0 * pi * look->time / period) : 0.0;
        // Width factor 1 - magnitude x s and alpha 1 - magnitude x (s + 1): with magnitudes 0.2
        // and 0.25, as s goes from -1 to 1 the factor runs from 1.2 to 0.8 and the alpha from 1 to
        // 0.5.
        pulsate = 1.0 - settings.pulsateWidthMagnitude.getDouble() * s;
        alpha = 1.0f - settings.pulsateAlphaMagnitude.getFloat() * (static_cast<float>(s) + 1.0f);
    }
    // Clamped, since the settings can push the alpha outside 0 to 1.
    if (alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    pulsateFactor = pulsate;
    OpenGL::ColorPack& colors = getRenderState().getColorPack();
    // Only the alpha changes; each colour keeps its red, green and blue.
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        OpenGL::Color color = colors.getColor(i);
        color.setAlpha(alpha);
        colors.setColor(i, color);
    }
}

void EnergyGateRenderable::render(Render::RenderingInterface& renderer) {
    // Bound on the first render of any gate.
    static Setting::SettingHandle expandDist;
    if (!expandDist.isSet()) expandDist = Setting::findSetting("enGate.expandDist");
    const Spatial::VertexSequence* edges = edgesOf(shape.get());
    if (!edges) return;
    const double expand = expandDist.getDouble();
    for (std::uint32_t i = 0; i < edges->getEdgeCount(); ++i) {
        const Spatial::LineSegment2D edge = edges->getEdge(i);
        const double length = edge.getLength();
        // Edges of zero (or NaN) length have no direction and are skipped.
        if (!(length > 0.0)) continue;
        const Math::Vector2 d = (edge.getEnd() - edge.getStart()) / length;
        // n is d turned a quarter, so w reaches half the sprite's width to each side of the edge.
        const Math::Vector2 n = d.rotated90();
        const std::shared_ptr<const Texture::Sprite> bands[2] = {backSprite, frontSprite};
        for (int band = 0; band < 2; ++band) {
            const Texture::Sprite* sprite = bands[band].get();
            // A band whose sprite is missing, fails to bind or has no height is left out; the
            // height check keeps drawBand from dividing by zero.
            if (!sprite || !renderer.bindSprite(sprite)) continue;
            const double height = sprite->getHeight();
            if (!(height > 0.0)) continue;
            Math::Vector2 w = n * (sprite->getWidth() * 0.5);
            // Only the front band pulses: a sprite 40 wide gives w of 20, and a factor of 1.2
            // makes it 24.
            if (band == 1) w = w * pulsateFactor;
            drawBand(edge.getStart(), edge.getEnd(), d, w, length, expand, look->scroll, height);
        }
    }
}

}  // namespace TWObject
}  // namespace Project
