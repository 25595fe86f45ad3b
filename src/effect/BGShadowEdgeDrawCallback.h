#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "geometry/physics/BodyCallback.h"
#include "geometry/spatial/AlignedBox2D.h"

class b2Fixture;

namespace Project {
namespace TWRender {

class BGLightSource;

// Draws, in the current GL colour, the shadows that the fixtures near one
// background light cast from it: run as a box query over the area the light
// can reach on screen. Only the fixtures the filter accepts and that are not
// on the light's own bodies cast; the query always goes on.
//
// A shadow is a quad behind each segment of a shape that faces the light,
// reaching from the segment along the rays from the light far enough that
// the whole far side lies beyond the light's disc.
class BGShadowEdgeDrawCallback : public Physics::BodyCallback, public b2QueryCallback {
public:
    // One end and the other of a shadow-casting segment, world units.
    struct Segment {
        Segment() {}
        Segment(const Math::Vector2& p, const Math::Vector2& q) : p(p), q(q) {}
        Math::Vector2 p;
        Math::Vector2 q;
    };

    // The clip box starts as the light's own box (its radius around its
    // position). The light must outlive the callback.
    explicit BGShadowEdgeDrawCallback(const BGLightSource& light);
    ~BGShadowEdgeDrawCallback() override;

    // Segments outside this box cast nothing.
    void setClipBox(const Spatial::AlignedBox2D& box) { clipBox = box; }
    const Spatial::AlignedBox2D& getClipBox() const { return clipBox; }
    // Shapes and segments lying wholly this far from the light or farther
    // cast nothing: the light adds nothing there, shadowed or not. Without
    // bound at first.
    void setReach(double distance) { reach = distance; }
    double getReach() const { return reach; }

    // Draws the fixture's shadow when the fixture counts; true (go on)
    // until the light has drawn its most shadow quads.
    bool ReportFixture(b2Fixture* fixture) override;
    // Shadow quads drawn so far.
    std::uint32_t getQuadCount() const { return quads; }
    // Whether anything has been drawn so far: a quad or a circle.
    bool hasDrawn() const { return drawn; }

    // The segments of the fixture's shape that cast a shadow, in world units
    // through its body's transform: an edge; each edge of a chain; each edge
    // of a polygon that faces the light or is seen edge-on; and for a circle
    // the chord between the two points where the rays from the light touch
    // it (none while the light lies inside the circle). Other shapes cast
    // nothing.
    void getShadowSegments(const b2Fixture& fixture, Container::Vector<Segment>& segments) const;
    // The shadow quad of the segment: the segment's ends, then the ends
    // moved away from the light along their rays, q's first. False, with the
    // corners untouched, when the segment's box misses the clip box, the
    // segment lies wholly beyond the reach or it has no direction (no
    // length, or an end on the light).
    bool getShadowQuad(const Segment& segment, Math::Vector2 corners[4]) const;

    // How far, in light radii, a shadow reaches at most: a segment seen
    // almost exactly edge-on would otherwise reach without bound.
    static double maxShadowLengthFactor() { return 1024.0; }
    // The most shadow quads one light draws: a level can heap up shadow
    // casters without end, and each quad is filled far beyond the light's
    // disc. Past this the rest of the query casts nothing.
    static std::uint32_t maxShadowQuads() { return 1024; }

private:
    void drawShadow(const b2Fixture& fixture);

    const BGLightSource& light;
    Spatial::AlignedBox2D clipBox;
    double reach;
    std::uint32_t quads;
    bool drawn;
};

}  // namespace TWRender
}  // namespace Project
