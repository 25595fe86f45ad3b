#include "graphics/texture/SpriteInstance.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/math/Angle.h"
#include "geometry/spatial/VertexSequence.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Texture {

namespace {

const uint32_t baseEntry = 0;
const uint32_t ownEntry = 1;

// The shape's vertices, read in place; null for a shape without vertices.
// Drawing and bounds walk them directly: they run every frame and need no
// list of their own.
const Spatial::VertexSequence* vertexSequenceOf(const Spatial::SpatialObject2D& shape) {
    return dynamic_cast<const Spatial::VertexSequence*>(&shape);
}

// mapSpritePoint for many points of one draw: the placement's rotation is
// turned into its sine and cosine once instead of once per vertex. Every
// point goes through exactly the steps Transform2D::applyToVector takes, in
// its order, so that the vertices come out bit for bit the same.
class PointMapper {
public:
    PointMapper(const Math::Transform2D& composed, const Sprite& sprite, const Math::Vector2& offset, bool flipX,
                bool flipY)
        : origin(sprite.getOrigin()),
          size(sprite.getSize()),
          scale(composed.getScale()),
          globalScale(composed.getGlobalScale()),
          offset(offset),
          translation(composed.getTranslation()),
          sine(0),
          cosine(1),
          scaled(!composed.isLinearIdentity() && !composed.hasIdentityScale()),
          rotated(!composed.isLinearIdentity() && !composed.hasIdentityRotation()),
          globallyScaled(!composed.isLinearIdentity() && !composed.hasIdentityGlobalScale()),
          flipX(flipX),
          flipY(flipY) {
        if (rotated) {
            const Math::AngleDelta rotation(composed.getRotation());
            sine = rotation.sin();
            cosine = rotation.cos();
        }
    }

    Math::Vector2 map(const Math::Vector2& p) const {
        Math::Vector2 d = (p - origin).componentProduct(size);
        if (scaled) d.multiplyComponents(scale);
        if (rotated) d = Math::Vector2(d.x() * cosine - d.y() * sine, d.x() * sine + d.y() * cosine);
        if (globallyScaled) d.multiplyComponents(globalScale);
        if (flipX) d.setX(-d.x());
        if (flipY) d.setY(-d.y());
        return offset + d + translation;
    }

private:
    Math::Vector2 origin;
    Math::Vector2 size;
    Math::Vector2 scale;
    Math::Vector2 globalScale;
    Math::Vector2 offset;
    Math::Vector2 translation;
    double sine;
    double cosine;
    bool scaled;
    bool rotated;
    bool globallyScaled;
    bool flipX;
    bool flipY;
};

uint32_t vertexCountOf(const Spatial::VertexSequence* sequence) { return sequence ? sequence->getVertexCount() : 0; }

// A copy of the vertices, for the stretched drawing that walks the outline
// back and forth.
std::vector<Math::Vector2> verticesOf(const Spatial::SpatialObject2D& shape) {
    std::vector<Math::Vector2> vertices;
    const Spatial::VertexSequence* sequence = vertexSequenceOf(shape);
    uint32_t count = vertexCountOf(sequence);
    vertices.reserve(count);
    for (uint32_t i = 0; i < count; ++i) vertices.push_back(sequence->getVertex(i));
    return vertices;
}

double cross(const Math::Vector2& a, const Math::Vector2& b) { return a.x() * b.y() - a.y() * b.x(); }

// Where a cut line meets the shape's outline on one side of the stretch axis,
// and the edge (numbered by its first vertex) it meets there.
struct Cut {
    Cut() : edge(0), found(false) {}
    Math::Vector2 point;
    uint32_t edge;
    bool found;
};

// The two cuts of the line through linePoint along direction (the axis
// turned a quarter counter-clockwise), over the closed outline. The left
// cut lies towards direction, the right cut on the other side; the first
// hit of each side is kept.
void cutOutline(const std::vector<Math::Vector2>& outline, const Math::Vector2& linePoint,
                const Math::Vector2& direction, Cut& left, Cut& right) {
    uint32_t count = static_cast<uint32_t>(outline.size());
    for (uint32_t i = 0; i < count; ++i) {
        const Math::Vector2& a = outline[i];
        Math::Vector2 edge = outline[(i + 1) % count] - a;
        double denominator = cross(edge, direction);
        if (denominator == 0) continue;  // parallel: no single crossing
        double s = cross(linePoint - a, direction) / denominator;
        if (!(s >= 0 && s <= 1)) continue;
        Math::Vector2 point = a + edge * s;
        Cut& side = (point - linePoint).dot(direction) > 0 ? left : right;
        if (side.found) continue;
        side.point = point;
        side.edge = i;
        side.found = true;
    }
}

// The frame in which the stretched sprite is laid: for each cut line its
// world point, and the directions that map sprite offsets into the world.
struct StretchFrame {
    Math::Vector2 linePoint[2];   // sprite-relative: origin and anchor
    Math::Vector2 worldPoint[2];  // the pivot's world position and the target
    Math::Vector2 axis;           // v: unit, origin to anchor, sprite-relative
    Math::Vector2 axisNormal;     // v turned a quarter counter-clockwise
    Math::Vector2 along;          // u: unit, pivot to target
    Math::Vector2 across;         // u turned a quarter counter-clockwise
    Math::Vector2 size;           // the sprite's size
    Math::Vector2 sizeFactor;     // |global scale|, component-wise

    // One vertex of the sprite-relative point q, placed for cut line i.
    void emit(const Math::Vector2& q, int i) const {
        Math::Vector2 e = (q - linePoint[i]).componentProduct(size);
        Math::Vector2 offset = along * e.dot(axis) + across * e.dot(axisNormal);
        OpenGL::glTexCoordVector(q);
        OpenGL::glVertexVector(worldPoint[i] + offset.componentProduct(sizeFactor));
    }
};

// The part of the outline beyond cut line i (away from the other line):
// the left cut, the outline's vertices out there in outline order, the
// right cut.
void drawCap(const StretchFrame& frame, const std::vector<Math::Vector2>& outline, int i, const Cut& left,
             const Cut& right) {
    uint32_t count = static_cast<uint32_t>(outline.size());
    Math::Vector2 away = i == 0 ? frame.axis.negated() : frame.axis;
    auto beyond = [&](uint32_t index) { return (outline[index] - frame.linePoint[i]).dot(away) > 0; };

    std::vector<uint32_t> capVertices;
    uint32_t next = (left.edge + 1) % count;
    if (beyond(next)) {
        for (uint32_t index = next; beyond(index) && capVertices.size() < count; index = (index + 1) % count) {
            capVertices.push_back(index);
        }
    } else {
        for (uint32_t index = left.edge; beyond(index) && capVertices.size() < count;
             index = (index + count - 1) % count) {
            capVertices.push_back(index);
        }
    }
    if (capVertices.empty()) return;  // the line runs along the outline's end

    glBegin(OpenGL::primitiveForVertexCount(static_cast<uint32_t>(capVertices.size()) + 2));
    frame.emit(left.point, i);
    for (uint32_t index : capVertices) frame.emit(outline[index], i);
    frame.emit(right.point, i);
    glEnd();
}

// p moved along the axis onto cut line i.
Math::Vector2 projectOntoLine(const StretchFrame& frame, const Math::Vector2& p, int i) {
    return p + frame.axis * (frame.linePoint[i] - p).dot(frame.axis);
}

}  // namespace

SpriteInstance::SpriteInstance()
    : shape(std::make_unique<Spatial::AlignedBox2D>(Math::Vector2(0, 0), Math::Vector2(1, 1))),
      vertices(vertexSequenceOf(*shape)),
      flipX(false),
      flipY(false) {
    chain.setCount(2);
}

SpriteInstance::SpriteInstance(const SpriteInstance& other)
    : chain(other.chain),
      shape(other.shape->clone()),
      vertices(vertexSequenceOf(*shape)),
      flipX(other.flipX),
      flipY(other.flipY) {}

SpriteInstance& SpriteInstance::operator=(const SpriteInstance& other) {
    if (this != &other) {
        chain = other.chain;
        shape = other.shape->clone();
        vertices = vertexSequenceOf(*shape);
        flipX = other.flipX;
        flipY = other.flipY;
    }
    return *this;
}

SpriteInstance::~SpriteInstance() {}

void SpriteInstance::setTransform(const Math::Transform2D& transform) { chain.setItem(ownEntry, transform); }

const Math::Transform2D& SpriteInstance::getTransform() const { return chain.getItem(ownEntry); }

void SpriteInstance::setBaseTransform(const Math::Transform2D& transform) { chain.setItem(baseEntry, transform); }

void SpriteInstance::pushTransform(const Math::Transform2D& transform) { chain.push(transform); }

const Math::Transform2D& SpriteInstance::getComposedTransform() const { return chain.getComposed(); }

void SpriteInstance::setShape(std::unique_ptr<Spatial::SpatialObject2D> newShape) {
    if (!newShape) return;
    shape = std::move(newShape);
    vertices = vertexSequenceOf(*shape);
}

Math::Vector2 SpriteInstance::mapSpritePoint(const Sprite& sprite, const Math::Vector2& p,
                                             const Math::Vector2& offset) const {
    return PointMapper(chain.getComposed(), sprite, offset, flipX, flipY).map(p);
}

void SpriteInstance::draw(const Sprite& sprite, const Math::Vector2& offset) const {
    const Spatial::VertexSequence* sequence = vertices;
    uint32_t count = vertexCountOf(sequence);
    if (count == 0) return;
    const PointMapper mapper(chain.getComposed(), sprite, offset, flipX, flipY);
    glBegin(OpenGL::primitiveForVertexCount(count));
    for (uint32_t i = 0; i < count; ++i) {
        Math::Vector2 v = sequence->getVertex(i);
        OpenGL::glTexCoordVector(v);
        OpenGL::glVertexVector(mapper.map(v));
    }
    glEnd();
}

Spatial::AlignedBox2D SpriteInstance::getBounds(const Sprite& sprite, const Math::Vector2& offset) const {
    const Spatial::VertexSequence* sequence = vertices;
    uint32_t count = vertexCountOf(sequence);
    if (count == 0) {
        Math::Vector2 pivot = offset + chain.getComposed().getTranslation();
        return Spatial::AlignedBox2D(pivot, pivot);
    }
    const PointMapper mapper(chain.getComposed(), sprite, offset, flipX, flipY);
    Math::Vector2 first = mapper.map(sequence->getVertex(0));
    Math::Vector2 lower = first;
    Math::Vector2 upper = first;
    for (uint32_t i = 1; i < count; ++i) {
        Math::Vector2 p = mapper.map(sequence->getVertex(i));
        lower.set(std::min(lower.x(), p.x()), std::min(lower.y(), p.y()));
        upper.set(std::max(upper.x(), p.x()), std::max(upper.y(), p.y()));
    }
    return Spatial::AlignedBox2D(lower, upper);
}

void SpriteInstance::drawStretched(const Sprite& sprite, const Math::Vector2& offset, const Math::Vector2& target,
                                   const Math::Vector2& stretchAnchor) const {
    const Math::Transform2D& composed = chain.getComposed();
    StretchFrame frame;
    frame.worldPoint[0] = offset + composed.getTranslation();
    frame.worldPoint[1] = target;
    frame.linePoint[0] = sprite.getOrigin();
    frame.linePoint[1] = stretchAnchor;
    if (frame.worldPoint[1] == frame.worldPoint[0]) return;
    if (frame.linePoint[1] == frame.linePoint[0]) {
        draw(sprite, offset);
        return;
    }
    frame.along = (frame.worldPoint[1] - frame.worldPoint[0]).normalized();
    frame.across = frame.along.rotated90();
    frame.axis = (frame.linePoint[1] - frame.linePoint[0]).normalized();
    frame.axisNormal = frame.axis.rotated90();
    frame.size = sprite.getSize();
    frame.sizeFactor = Math::Vector2(std::fabs(composed.getGlobalScaleX()), std::fabs(composed.getGlobalScaleY()));

    std::vector<Math::Vector2> outline = verticesOf(*shape);
    if (outline.size() < 3) return;
    Cut left[2];
    Cut right[2];
    for (int i = 0; i < 2; ++i) {
        cutOutline(outline, frame.linePoint[i], frame.axisNormal, left[i], right[i]);
        // A line that misses the shape, or meets one edge on both sides, leaves
        // no band to lay between the lines.
        if (!left[i].found || !right[i].found || left[i].edge == right[i].edge) return;
    }

    drawCap(frame, outline, 0, left[0], right[0]);
    drawCap(frame, outline, 1, left[1], right[1]);

    // The band keeps the narrower left side: the left cut nearer to its own
    // line point, and the right cut of the other line.
    double leftWidth0 = (left[0].point - frame.linePoint[0]).length();
    double leftWidth1 = (left[1].point - frame.linePoint[1]).length();
    int kept = leftWidth0 < leftWidth1 ? 0 : 1;
    int other = 1 - kept;
    const Math::Vector2& keptLeft = left[kept].point;
    const Math::Vector2& keptRight = right[other].point;
    glBegin(GL_QUADS);
    frame.emit(keptRight, other);
    frame.emit(projectOntoLine(frame, keptRight, kept), kept);
    frame.emit(keptLeft, kept);
    frame.emit(projectOntoLine(frame, keptLeft, other), other);
    glEnd();
}

}  // namespace Texture
}  // namespace Project
