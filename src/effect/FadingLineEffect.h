#pragma once

#include "effect/FadingEffect.h"
#include "effect/RenderEffect.h"
#include "geometry/spatial/LineStrip2D.h"

namespace Project {
namespace TWRender {

// A line that fades out where a weapon just fired (the platform gun's
// creation line, the polarity beam's change of polarity). The creator
// appends the vertices, sets the width, the duration and the render state,
// then spawns it.
class FadingLineEffect : public RenderEffect, public FadingEffect {
public:
    // No vertices, width 1.
    FadingLineEffect();
    ~FadingLineEffect() override;

    Spatial::LineStrip2D& getLine() { return line; }
    const Spatial::LineStrip2D& getLine() const { return line; }
    // World units, the same at every vertex.
    void setLineWidth(float width) { lineWidth = width; }
    float getLineWidth() const { return lineWidth; }

    bool inPhase6() const override { return true; }
    // Removes the effect once its fade has finished.
    void updatePhase6(World::PhaseContext& context) override;
    // The line in white at the fade's alpha, untextured, as colour and glow.
    void render(Render::RenderingInterface& renderer) override;

private:
    Spatial::LineStrip2D line;
    float lineWidth;
};

}  // namespace TWRender
}  // namespace Project
