/*
 * Draws a rail track as three textured quads in immediate-mode OpenGL: a start cap, a middle
 * repeated along the track, and a mirrored end cap. setSegment caches the length, the unit
 * direction and its normal. pointAt maps along and across offsets to world points, and getBounds
 * and render both build on it. With the default zero-length segment nothing is drawn.
 */
#include "object/mechanism/RailRenderable.h"

#include <GL/glew.h>

#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace TWRender {

RailRenderable::RailRenderable()
    : sprite(), segment(Math::Vector2(0, 0), Math::Vector2(0, 0)), direction(0, 0), normal(0, 0), length(1.0) {}

RailRenderable::~RailRenderable() {}

void RailRenderable::setSegment(const Spatial::LineSegment2D& value) {
    segment = Spatial::LineSegment2D(value.getStart(), value.getEnd());
    length = segment.getLength();
    // For a zero-length segment, direction and normal keep their old values (initially (0,0)), and
    // isDrawable refuses to draw.
    if (length > 0.0) {
        direction = segment.getVector() / length;
        normal = direction.rotated90();
    }
}

Math::Vector2 RailRenderable::pointAt(double along, double across) const {
    return segment.getStart() + direction * along + normal * across;
}

Spatial::OrientedBox2D RailRenderable::getBounds() const {
    if (!sprite) return Spatial::OrientedBox2D(segment.getStart(), segment.getEnd(), direction);
    const double w = sprite->getWidth();
    const double h = sprite->getHeight();
    // Example: a 32 by 16 sprite on a rail of length 100 gives a box from 8 behind the start to 8
    // past the end, 4 to either side.
    return Spatial::OrientedBox2D(pointAt(-w / 4, -h / 4), pointAt(length + w / 4, h / 4), direction);
}

// Each cap reaches w/4 inward from its end, so w/2 <= length keeps the caps from overlapping; for
// example, w = 32 needs a length of at least 16.
bool RailRenderable::isDrawable() const { return sprite && length > 0.0 && sprite->getWidth() * 0.5 <= length; }

bool RailRenderable::isVisible(Render::RenderRegistryInterface& registry) {
    return isDrawable() && BaseRenderable::isVisible(registry);
}

void RailRenderable::render(Render::RenderingInterface& renderer) {
    if (!isDrawable()) return;
    std::shared_ptr<Texture::TextureObject> texture = sprite->getTexture();
    // A missing texture or a failed bind skips the whole draw.
    if (!texture || !renderer.bindTexture(*texture)) return;
    const double w = sprite->getWidth();
    const double hw = w * 0.25;
    const double hh = sprite->getHeight() * 0.25;
    // The middle's s runs from 0 to length / w; for example, length 100 with w 32 gives about 3.1
    // repeats of the track image.
    const double e = length / w;
    auto vertex = [this](double s, double t, double along, double across) {
        const Math::Vector2 p = pointAt(along, across);
        glTexCoord2d(s, t);
        glVertex2d(p.x(), p.y());
    };
    glBegin(GL_QUADS);
    // Start cap.
    vertex(0, 0.5, -hw, -hh);
    vertex(0, 1, -hw, hh);
    vertex(0.5, 1, hw, hh);
    vertex(0.5, 0.5, hw, -hh);
    // The track between the caps.
    vertex(0, 0, hw, -hh);
    vertex(0, 0.5, hw, hh);
    vertex(e, 0.5, length - hw, hh);
    vertex(e, 0, length - hw, -hh);
    // End cap, the start cap mirrored.
    vertex(0.5, 0.5, length - hw, -hh);
    vertex(0.5, 1, length - hw, hh);
    vertex(0, 1, length + hw, hh);
    vertex(0, 0.5, length + hw, -hh);
    glEnd();
}

}  // namespace TWRender
}  // namespace Project
