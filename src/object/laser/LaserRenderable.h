#pragma once

#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace TWObject {

// Draws every laser beam of the level: one thin additive line per traced
// segment, with an opaque dot where a segment ends on something it hits.
// The first beam traced in a level makes it and gives it to the world, which
// owns it until the level ends; each step starts without beams (phase 1) and
// the lasers refill it (phase 5).
class LaserRenderable : public Misc::Singleton<LaserRenderable>,
                        public Render::BaseRenderable,
                        public World::WorldObject {
public:
    // One traced segment: from start to end (world units), hit when it ends
    // on a fixture, coloured by its laser type.
    struct LaserEntry {
        LaserEntry() : start(), end(), hit(false), colourType(0) {}
        Math::Vector2 start;
        Math::Vector2 end;
        bool hit;
        int colourType;
    };

    // Additive blending, depth "render.laserDepth" (read now), empty.
    LaserRenderable();
    ~LaserRenderable() override;

    void addEntry(const LaserEntry& entry);
    void clearEntries();
    const Container::Vector<LaserEntry>& getEntries() const { return entries; }

    // Lines "laser.lineWidth" world units wide at alpha "laser.alpha", hit
    // dots of radius "laser.hitCircleRadius" fully opaque; the line width
    // is given back as it was.
    void render(Render::RenderingInterface& renderer) override;

    // Joins the world's render list, held weakly.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase1() const override;
    void updatePhase1(World::PhaseContext& context) override;

private:
    Container::Vector<LaserEntry> entries;
    Setting::SettingHandle lineWidth;
    Setting::SettingHandle alpha;
    Setting::SettingHandle hitCircleRadius;
};

}  // namespace TWObject
}  // namespace Project
