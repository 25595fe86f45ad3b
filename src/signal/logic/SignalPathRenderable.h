#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "graphics/render/BaseRenderable.h"
#include "signal/logic/SignalDisplay.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
class SpatialObject2D;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWRender {

class SignalPathController;

// A signal wire in a level: a row of dots along the path of its map object's
// shape, "signalPath.dotSep" world units apart measured along the path
// (round corners too), starting at its first vertex. All dots show the on
// sprite while the signal reaching it is on and the off sprite while it is
// off; when its only sender is a path controller (a delay, a timer, a NOT
// gate before one), that controller lights the dots one by one.
//
// Its object type's "meta:" names a path array whose entries 0 and 1 are the
// off and on sprites' names.
class SignalPathRenderable : public Render::BaseRenderable, public SignalDisplay {
public:
    // Separations below this many world units are raised to it, so that a
    // missing or zero "signalPath.dotSep" cannot fill the path without end.
    static constexpr double minDotSeparation = 1.0;
    // A path carries at most this many dots, whatever its length.
    static constexpr std::uint32_t maxDots = 4096;

    // Depth "render.backObjectDepth", read now.
    SignalPathRenderable();
    ~SignalPathRenderable() override;

    // Lays the dots, registers with the world bounded by the shape (grown by
    // the sprites' size) and as its map object's input; does nothing at all
    // without a path array of two entries, and lays no dots for a shape
    // without edges.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override;
    // Keeps the one connected sender as controller when it is one.
    void resolveLinks(TWMap::ParseContext& context) override;

    void render(Render::RenderingInterface& renderer) override;

    std::uint32_t getDotCount() const { return plan.count; }
    // Whether dot i is drawn with the on sprite now; false for an index
    // past the dots.
    bool isDotLit(std::uint32_t index) const;
    // Whether a dot of the path lies within the box (its edges included).
    bool hasDotWithin(const Spatial::AlignedBox2D& box) const;

    // In place of dots: the dots along the edges of the shape's vertex
    // sequence, sep apart (at least minDotSeparation) measured along the
    // edges, the first at the first vertex; then the end of the last edge
    // too when the next dot would have fallen short of it by less than
    // sep / 128. None for a shape without edges.
    static void layDots(const Spatial::SpatialObject2D& shape, double sep, Container::Vector<Math::Vector2>& dots);

private:
    // An edge that carries dots: count of them, numbered from first, lying
    // need, need + sep, ... along it from its start.
    struct Stretch {
        Math::Vector2 start;
        Math::Vector2 direction;
        double length;
        double need;
        std::uint32_t first;
        std::uint32_t count;
    };
    // Where the dots lie, kept as the edges that carry them rather than
    // dot by dot: a path may run far beyond the view, and a level may hold
    // thousands of them, while a frame draws only the dots in view.
    struct DotPlan {
        DotPlan() : sep(minDotSeparation), count(0), hasEnd(false) {}
        Container::Vector<Stretch> stretches;
        double sep;
        std::uint32_t count;
        // The end of the last edge, as the last dot.
        bool hasEnd;
        Math::Vector2 end;
    };

    static void planDots(const Spatial::SpatialObject2D& shape, double sep, DotPlan& plan);
    // Whether the stretch's edge reaches into the box from min to max.
    static bool reaches(const Stretch& stretch, const Math::Vector2& min, const Math::Vector2& max);
    // Calls dot(index, position) for every dot of the stretch, in order.
    template <class DotFunction>
    static void walkStretch(const Stretch& stretch, double sep, DotFunction dot);

    DotPlan plan;
    std::shared_ptr<const Texture::Sprite> offSprite;
    std::shared_ptr<const Texture::Sprite> onSprite;
    std::weak_ptr<SignalPathController> controller;
};

}  // namespace TWRender
}  // namespace Project
