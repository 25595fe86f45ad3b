#pragma once

#include "effect/FadingEffect.h"
#include "effect/RenderEffect.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace TWRender {

// The outline a destroyed platform leaves: its box, in the colour of its
// platform kind, growing on all four sides and thinning while it fades. The
// growth runs at one rate until a delay has passed and at a slower rate
// from then on.
class PlatformDestroyEffect : public RenderEffect, public FadingEffect {
public:
    // A copy of the box (world units) and the kind that picks the colour.
    // Reads "platformGun.destroyEffect.initialExpandRate",
    // "...expandSlowDelay", "...startLineWidth", "...endLineWidth" and
    // "...lifetime" (the fade's duration).
    PlatformDestroyEffect(const Spatial::AlignedBox2D& box, int kind);
    ~PlatformDestroyEffect() override;

    const Spatial::AlignedBox2D& getBox() const { return box; }
    double getExpandRate() const { return expandRate; }

    bool inPhase6() const override { return true; }
    // Removes the effect once finished; otherwise counts the delay down by
    // the frame's time (taking "platformGun.destroyEffect.slowExpandRate"
    // when a positive delay runs out) and moves every side of the box
    // outwards by the frame's share of the rate.
    void updatePhase6(World::PhaseContext& context) override;
    // The box's outline in the kind's colours at the fade's alpha, its width
    // going from the start width to the end width as the fade runs out.
    void render(Render::RenderingInterface& renderer) override;

private:
    Spatial::AlignedBox2D box;
    int kind;
    double expandRate;  // world units per second, each side
    Timing::Time slowDelay;
    float startLineWidth;
    float endLineWidth;
};

}  // namespace TWRender
}  // namespace Project
