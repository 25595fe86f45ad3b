#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalReceiver.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/zone/EnergyGateRenderable.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace TWObject {


// A wall of energy along the outline of its map shape: a static body that
// stops the collision categories its type names ("mask:" in the type's meta
// text) while the gate is on and lets everything through while it is off.
// It is on while its signal is on, and always without senders. It pulses
// and scrolls while on and is drawn dim while off.
class EnergyGate : public Physics::PhysicsParent,
                   public World::WorldObject,
                   public TWMap::SelfParsingObject,
                   public TWSignal::SignalReceiver {
public:
    // What a gate type's meta text gives, read once per type name for the
    // run: < backSprite: {name} frontSprite: {name} mask: {categories} >.
    struct MapTypeData {
        std::string backSprite;
        std::string frontSprite;
        std::uint16_t mask = 0;
    };

    EnergyGate();
    ~EnergyGate() override;

    // Position, shape, the type's data and the renderable; registers as the
    // map object's receiver.
    void parse(TWMap::ParseContext& context) override;
    // The static body with the shape's fixtures (nothing without a shape)
    // and the renderable, bounded by the shape's box grown by the sprites.
    void addedToWorld(World::GameWorld& world) override;

    bool inPhase2() const override;
    // Switches the body on or off by the signal, touching the body only
    // when that changes.
    void updatePhase2(World::PhaseContext& context) override;
    bool inPhase6() const override;
    // Keeps what the drawing's pulse, scroll and alpha follow: the scroll
    // runs on while on; the pulse and alpha are worked out when drawn.
    void updatePhase6(World::PhaseContext& context) override;

    // Whether the body takes part in the simulation.
    bool isOn() const;

    // The definition its fixtures are made with. Subclasses change it in
    // place (a gate that only senses sets the sensor flag), before the gate
    // enters the world.
    Physics::FixtureDef& getFixtureDef() { return fixtureDef; }
    const std::shared_ptr<EnergyGateRenderable>& getRenderable() const { return renderable; }

    // The data of a type, read from its meta text on first use.
    static const MapTypeData& typeData(const std::string& typeName, const std::string& meta);

private:
    Math::Vector2 position;
    std::shared_ptr<Physics::PhysicsBody> body;
    Physics::FixtureDef fixtureDef;
    std::shared_ptr<Spatial::SpatialObject2D> shape;
    std::shared_ptr<EnergyGateRenderable> renderable;
    // Whether the body takes part, as this gate last set it: the gate is the
    // only one that switches its body, so the phases need not ask the body.
    bool bodyOn;
    EnergyGateLook look;
};

}  // namespace TWObject
}  // namespace Project
