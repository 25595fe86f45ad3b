#include "effect/BGShadowEdgeDrawCallback.h"

#include <GL/glew.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "effect/BGLightSource.h"
#include "foundation/math/Angle.h"
#include "foundation/math/GeometryHelpers.h"
#include "geometry/physics/PhysicsUnits.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/ShapeDrawing.h"

namespace Project {
namespace TWRender {

namespace {

// The segments of one fixture's shape in world units.
class ShapeInWorld {
public:
    explicit ShapeInWorld(const b2Fixture& fixture) : transform(fixture.GetBody()->GetTransform()) {}
    Math::Vector2 point(const b2Vec2& local) const { return Physics::fromPhysicsVector(b2Mul(transform, local)); }

private:
    const b2Transform& transform;
};

// The circle's centre and radius in world units.
void circleInWorld(const b2Fixture& fixture, Math::Vector2& centre, double& radius) {
    const b2CircleShape& circle = *static_cast<const b2CircleShape*>(fixture.GetShape());
    centre = ShapeInWorld(fixture).point(circle.m_p);
    radius = Physics::fromPhysicsUnits(circle.m_radius);
}

}  // namespace

BGShadowEdgeDrawCallback::BGShadowEdgeDrawCallback(const BGLightSource& light)
    : light(light),
      clipBox(2.0 * light.getRadius(), 2.0 * light.getRadius(), light.getPosition()),
      reach(std::numeric_limits<double>::infinity()),
      quads(0),
      drawn(false) {}

BGShadowEdgeDrawCallback::~BGShadowEdgeDrawCallback() {}

bool BGShadowEdgeDrawCallback::ReportFixture(b2Fixture* fixture) {
    if (fixture && acceptsFixture(fixture)) drawShadow(*fixture);
    return quads < maxShadowQuads();
}

void BGShadowEdgeDrawCallback::getShadowSegments(const b2Fixture& fixture,
                                                 Container::Vector<Segment>& segments) const {
    const ShapeInWorld shape(fixture);
    const Math::Vector2 lightPosition = light.getPosition();
    switch (fixture.GetType()) {
        case b2Shape::e_circle: {
            Math::Vector2 centre;
            double radius = 0.0;
            circleInWorld(fixture, centre, radius);
            const double distance = centre.distanceTo(lightPosition);
            if (distance <= radius) return;
            // The two rays from the light that touch the circle.
            const double tangent = std::sqrt(distance * distance - radius * radius);
            const double toCentre = Math::Angle(centre - lightPosition).radians();
            const double spread = std::asin(radius / distance);
            const Math::Vector2 a = lightPosition + Math::Vector2(Math::Angle(toCentre + spread)) * tangent;
            const Math::Vector2 b = lightPosition + Math::Vector2(Math::Angle(toCentre - spread)) * tangent;
            segments.add(Segment(a, b));
            break;
        }
        case b2Shape::e_edge: {
            const b2EdgeShape& edge = *static_cast<const b2EdgeShape*>(fixture.GetShape());
            segments.add(Segment(shape.point(edge.m_vertex1), shape.point(edge.m_vertex2)));
            break;
        }
        case b2Shape::e_polygon: {
            // Box2D keeps the vertices counter-clockwise, so (y, -x) of an
            // edge points out of the polygon.
            const b2PolygonShape& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
            for (int32 j = 0; j < polygon.m_count; ++j) {
                const Math::Vector2 q = shape.point(polygon.m_vertices[j]);
                const Math::Vector2 r = shape.point(polygon.m_vertices[(j + 1) % polygon.m_count]);
                if ((r - q).rotatedMinus90().dot(lightPosition - q) >= 0) segments.add(Segment(q, r));
            }
            break;
        }
        case b2Shape::e_chain: {
            const b2ChainShape& chain = *static_cast<const b2ChainShape*>(fixture.GetShape());
            for (int32 i = 0; i < chain.GetChildCount(); ++i) {
                b2EdgeShape edge;
                chain.GetChildEdge(&edge, i);
                segments.add(Segment(shape.point(edge.m_vertex1), shape.point(edge.m_vertex2)));
            }
            break;
        }
        default:
            break;
    }
}

bool BGShadowEdgeDrawCallback::getShadowQuad(const Segment& segment, Math::Vector2 corners[4]) const {
    const Math::Vector2& p = segment.p;
    const Math::Vector2& q = segment.q;
    if (!Spatial::AlignedBox2D(p, q).getIntersection(clipBox, nullptr)) return false;
    const Math::Vector2 lightPosition = light.getPosition();
    if (p == q || p == lightPosition || q == lightPosition) return false;
    // Every point of the shadow lies farther from the light than the
    // segment.
    if (Math::distanceToSegment(p, q, lightPosition) >= reach) return false;
    const Math::Vector2 s = (p - lightPosition).normalized();
    const Math::Vector2 t = (q - lightPosition).normalized();
    // The segment's normal, turned away from the light.
    Math::Vector2 n = (p - q).rotatedMinus90().normalized();
    if (n.dot(s) < 0) n = n.negated();
    // Both ends lie at the same distance from the light along n; pushing
    // each end out by radius / cos of the larger of the two angles between
    // n and the rays puts both far corners, and so the whole far side, at
    // least a radius beyond the light along n.
    const double cosine = std::fabs(std::min(n.dot(s), n.dot(t)));
    const double radius = light.getRadius();
    const double maxLength = radius * maxShadowLengthFactor();
    const double length = cosine * maxLength > radius ? radius / cosine : maxLength;
    corners[0] = p;
    corners[1] = q;
    corners[2] = q + t * length;
    corners[3] = p + s * length;
    return true;
}

void BGShadowEdgeDrawCallback::drawShadow(const b2Fixture& fixture) {
    if (fixture.GetType() == b2Shape::e_circle) {
        Math::Vector2 centre;
        double radius = 0.0;
        circleInWorld(fixture, centre, radius);
        if (centre.distanceTo(light.getPosition()) - radius >= reach) return;
        OpenGL::drawCircle(centre, radius, true, 64);
        drawn = true;
    }
    Container::Vector<Segment> segments;
    getShadowSegments(fixture, segments);
    glBegin(GL_QUADS);
    for (std::uint32_t i = 0; i < segments.size() && quads < maxShadowQuads(); ++i) {
        Math::Vector2 corners[4];
        if (!getShadowQuad(segments.get(i), corners)) continue;
        ++quads;
        drawn = true;
        for (const Math::Vector2& corner : corners) OpenGL::glVertexVector(corner);
    }
    glEnd();
}

}  // namespace TWRender
}  // namespace Project
