#pragma once

#include "effect/FadingEffect.h"
#include "effect/RenderEffect.h"
#include "effect/WeightedVertex.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace TWRender {

// The lightning bolt the zapper leaves between its muzzle and the point it
// zapped. Its jagged line is made once, when it is built, and only fades
// from then on.
class ZapEffect : public RenderEffect, public FadingEffect {
public:
    // The most vertices a bolt holds, whatever the distance and the interval.
    enum { maxBoltVertices = 1024 };

    // Builds the bolt from "from" to "to" (world units) with the settings
    // "effect.zap.boltInterval", "effect.zap.boltRandRadius",
    // "effect.zap.boltMinWeight" and "effect.zap.boltMaxWeight", and takes
    // the depth "render.playerEffectDepth". The zapper sets the duration.
    //
    // The bolt starts and ends in a point of no width exactly at the two
    // ends. In between lie points one interval apart on the straight line,
    // each moved at random within the random radius and as wide as a random
    // weight between the two weights; the last lies less than one interval
    // before the end. A bolt shorter than one interval, and one whose
    // interval is 0 or less, gets a single inner vertex at the exact middle.
    ZapEffect(const Math::Vector2& from, const Math::Vector2& to);
    ~ZapEffect() override;

    const Math::Vector2& getFrom() const { return from; }
    const Math::Vector2& getTo() const { return to; }
    const Container::Vector<OpenGL::WeightedVertex>& getBolt() const { return bolt; }

    bool inPhase6() const override { return true; }
    // Removes the effect once its fade has finished.
    void updatePhase6(World::PhaseContext& context) override;
    // The bolt in white at the fade's alpha, untextured, as colour and glow.
    void render(Render::RenderingInterface& renderer) override;

private:
    void buildBolt();

    Math::Vector2 from;
    Math::Vector2 to;
    Container::Vector<OpenGL::WeightedVertex> bolt;
};

}  // namespace TWRender
}  // namespace Project
