#pragma once

#include <memory>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalSlotListener.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/anchor/AnchorOffset.h"
#include "object/anchor/PhysicsAnchorable.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace Particle {
class BaseParticleType;
class ParticleLayer;
}  // namespace Particle

namespace Render {
class CustomSpriteRenderable;
}  // namespace Render

namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

class FlameObject;

// A wall fixture carrying a flame: it may hang on an anchor, may start lit
// ("InitiallyLit"), catches fire from burning flames near it, goes out when
// carried through a wall, is lit and put out by rising edges of its slots
// "ignite" and "extinguish", and lets embers drift up while it burns.
class Torch : public TWPhysics::PhysicsAnchorable,
              public World::WorldObject,
              public TWMap::SelfParsingObject,
              public TWSignal::SignalSlotListener {
public:
    // Its flame out, at (0, 0), drawn just behind the torch's sprite.
    Torch();
    ~Torch() override;

    // Captures where the torch sits on the anchor body.
    void anchorUpdated() override;
    // A new sprite renderable of the sprite, and the flame's place on it:
    // the sprite's anchor "flameOrigin" (its origin without one).
    virtual void setSprite(const std::shared_ptr<const Texture::Sprite>& sprite);
    // The sprite the map object names.
    virtual void applyMapObject(const Map::MapObject& mapObject);
    // The flame's length, its ignition shapes and its options.
    virtual void setupFlame();
    // The flame (and the sprite) to where the torch is now.
    virtual void updateFlamePosition();
    // Now and then, while lit, an ember along the waft shapes.
    virtual void emitEmber();

    // Position, rotation, "InitiallyLit" and the sprite.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override { return true; }
    // "RotateWithAnchor" (kept when absent), then the anchor.
    void resolveLinks(TWMap::ParseContext& context) override;
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase5() const override { return true; }
    // Follows the anchor, samples the slots, emits embers.
    void updatePhase5(World::PhaseContext& context) override;
    // "ignite" lights, any other slot puts out.
    void onSlotSignal(const std::string& slotName) override;

    // No sound either way.
    void setLit(bool lit);
    bool isLit() const;

    const std::shared_ptr<FlameObject>& getFlame() const { return flame; }
    const std::shared_ptr<Render::CustomSpriteRenderable>& getSprite() const { return sprite; }
    const Math::Vector2& getPosition() const { return position; }
    const Math::Angle& getAngle() const { return angle; }
    const Math::Vector2& getFlameOffset() const { return flameOffset; }
    bool getRotateWithAnchor() const { return rotateWithAnchor; }

protected:
    Math::Vector2 position;
    Math::Angle angle;
    std::shared_ptr<FlameObject> flame;
    std::shared_ptr<Render::CustomSpriteRenderable> sprite;
    TWPhysics::AnchorOffset anchorPlacement;
    bool rotateWithAnchor;
    bool initiallyLit;
    Math::Vector2 flameOffset;
    std::shared_ptr<Particle::ParticleLayer> emberLayer;
    std::shared_ptr<Particle::BaseParticleType> emberType;
    Timing::Time nextEmberTime;
    std::shared_ptr<const Spatial::ShapeList> emberWaftShapes;
};

}  // namespace TWObject
}  // namespace Project
