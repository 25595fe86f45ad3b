#include "signal/switch/TriggerVolume.h"

#include <iterator>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "foundation/container/Vector.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/world/WorldObject.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/ParseContext.h"
#include "level/property/MapObjectLinkProperty.h"

namespace Project {
namespace TWObject {

namespace {

// Box2D updates a contact only in a step in which one of its two bodies is
// awake and not static. Between a sleeping sensor and a wall, or a sleeping
// prop that a teleport or a reset put into the volume, the contact still
// holds what it held when last updated, or nothing when it was just made:
// the overlap is then tested here, as Box2D's own update of a sensor
// contact would test it. Neither body has moved since.
bool isTouchingNow(const b2Contact& contact) {
    const b2Body* a = contact.GetFixtureA()->GetBody();
    const b2Body* b = contact.GetFixtureB()->GetBody();
    const bool updated =
        (a->IsAwake() && a->GetType() != b2_staticBody) || (b->IsAwake() && b->GetType() != b2_staticBody);
    if (updated) return contact.IsTouching();
    return b2TestOverlap(contact.GetFixtureA()->GetShape(), contact.GetChildIndexA(), contact.GetFixtureB()->GetShape(),
                         contact.GetChildIndexB(), a->GetTransform(), b->GetTransform());
}

}  // namespace

TriggerVolume::TriggerVolume()
    : position(),
      pendingShapes(),
      triggerObjects(),
      triggerType(AnyListed),
      triggered(false),
      sensorBody(),
      offsetCaptured(false),
      anchorOffset(),
      rotateWithAnchor(true) {
    setReportsChanges(true);
}

TriggerVolume::~TriggerVolume() {}

bool TriggerVolume::isSignalOn() const { return triggered; }

Physics::FixtureDef TriggerVolume::makeSensorFixtureDef() {
    Physics::FixtureDef def;
    def.setSensor(true);
    def.getFilter().categoryBits = Collision::CategoryTrigger;
    def.getFilter().maskBits = 0xFFFF;
    return def;
}

void TriggerVolume::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    addTriggerShape(*mapObject.getShape());

    // The linked objects only lend their shapes.
    Container::Vector<Property::MapObjectLink> shapeLinks;
    TWMap::readMapObjectLinks(mapObject, "TriggerShapes", shapeLinks);
    for (std::uint32_t i = 0; i < shapeLinks.size() && context.mapData; ++i) {
        if (shapeLinks.get(i).objectId < 0) continue;
        std::shared_ptr<Map::MapObject> linked =
            context.mapData->getObject(static_cast<std::uint32_t>(shapeLinks.get(i).objectId));
        if (linked) addTriggerShape(*linked->getShape());
    }

    bool byPlayer = false;
    if (TWMap::readMapObjectBool(mapObject, "TriggeredByPlayer", byPlayer) && byPlayer) {
        const TWMap::ObjectFactoryRegistry* factories = TWMap::ObjectFactoryRegistry::getInstance();
        if (factories) addTriggerObject(std::dynamic_pointer_cast<Physics::PhysicsParent>(factories->getPlayerObject()));
    }

    std::string type;
    if (TWMap::readMapObjectString(mapObject, "TriggerType", type)) {
        if (type == "AnyListed") {
            triggerType = AnyListed;
        } else if (type == "AllListed") {
            triggerType = AllListed;
        } else if (type == "AnyPropOrListed") {
            triggerType = AnyPropOrListed;
        }
    }
    TWMap::readMapObjectBool(mapObject, "RotateWithAnchor", rotateWithAnchor);
    SignalTrigger::parse(context);
}

bool TriggerVolume::hasLinksToResolve() const { return true; }

void TriggerVolume::resolveLinks(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> objectLinks;
    if (context.mapObject) TWMap::readMapObjectLinks(*context.mapObject, "TriggerObjects", objectLinks);
    for (std::uint32_t i = 0; i < objectLinks.size() && context.worldObjectsById; ++i) {
        const int id = objectLinks.get(i).objectId;
        if (id < 0) continue;
        std::shared_ptr<World::WorldObject> object = context.worldObjectsById->get(static_cast<std::uint32_t>(id));
        addTriggerObject(std::dynamic_pointer_cast<Physics::PhysicsParent>(object));
    }
    resolveAnchor(context);
}

void TriggerVolume::addedToWorld(World::GameWorld& world) {
    Physics::BodyDef def;
    // Sleeping allowed: see keepAwakeWhileNeeded. A sensor meets nothing in
    // the solver, so whether it sleeps changes no other body's step.
    def.setType(b2_dynamicBody).setGravityScale(0.0f).setAllowSleep(true).setPosition(position);
    sensorBody = world.getPhysicsWorld().createBody(def);
    if (!sensorBody) return;
    const Physics::FixtureDef sensorDef = makeSensorFixtureDef();
    for (const std::shared_ptr<Spatial::SpatialObject2D>& shape : pendingShapes) {
        sensorBody->addShape(*shape, sensorDef);
    }
    pendingShapes.clear();
    addBody(sensorBody);
}

bool TriggerVolume::inPhase4() const { return true; }

void TriggerVolume::updatePhase4(World::PhaseContext&) {
    followAnchor();
    evaluate();
    keepAwakeWhileNeeded();
}

void TriggerVolume::keepAwakeWhileNeeded() {
    const b2Body* own = sensorBody ? sensorBody->getB2Body() : nullptr;
    if (!own) return;
    const std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    bool needed = anchor && anchor->isValid();
    for (const b2ContactEdge* edge = own->GetContactList(); edge && !needed; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        const b2Fixture* other =
            contact->GetFixtureA()->GetBody() == own ? contact->GetFixtureB() : contact->GetFixtureA();
        // Walls and other volumes that hang on nothing never move, so their
        // overlap tested now is what Box2D would find; another volume that
        // hangs on something is awake itself.
        const bool volume = other->IsSensor() && other->GetFilterData().categoryBits == Collision::CategoryTrigger;
        needed = edge->other->GetType() != b2_staticBody && !volume;
    }
    if (needed) sensorBody->setAwake(true);
}

void TriggerVolume::anchorUpdated() {
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    if (!sensorBody || !anchor || !anchor->isValid()) return;
    anchorOffset.capture(*anchor, sensorBody->getPosition(), sensorBody->getAngle());
    offsetCaptured = true;
}

void TriggerVolume::followAnchor() {
    std::shared_ptr<Physics::PhysicsBody> anchor = getAnchorBody().lock();
    if (!sensorBody || !anchor || !anchor->isValid()) return;
    // Without a captured placement the volume would jump onto the anchor's
    // origin; one taken now keeps it where it is.
    if (!offsetCaptured) anchorUpdated();
    anchorOffset.placeBody(*sensorBody, *anchor, rotateWithAnchor);
}

void TriggerVolume::addTriggerShape(const Spatial::SpatialObject2D& shape) {
    if (sensorBody) return;
    std::shared_ptr<Spatial::SpatialObject2D> copy(shape.clone());
    copy->translate(Math::Vector2() - position);
    pendingShapes.pushBack(copy);
}

void TriggerVolume::addTriggerObject(const std::shared_ptr<Physics::PhysicsParent>& object) {
    // An entry left by a destroyed object at the same address is replaced.
    if (object) triggerObjects.set(object.get(), object);
}

Container::Set<const Physics::PhysicsParent*> TriggerVolume::liveTriggerObjects() {
    Container::Set<const Physics::PhysicsParent*> live;
    for (TriggerObjectTable::Position entry = triggerObjects.begin(); entry != triggerObjects.end();) {
        TriggerObjectTable::Position next = std::next(entry);
        if (entry->second.expired()) {
            triggerObjects.eraseAt(entry);
        } else {
            live.add(entry->first);
        }
        entry = next;
    }
    return live;
}

std::uint32_t TriggerVolume::getTriggerObjectCount() const {
    std::uint32_t count = 0;
    for (const auto& entry : triggerObjects) {
        if (!entry.second.expired()) ++count;
    }
    return count;
}

void TriggerVolume::evaluate() {
    const bool was = triggered;
    triggered = isTouched();
    if (triggered != was) signalChanged();
}

bool TriggerVolume::isTouched() {
    if (!sensorBody || !sensorBody->getB2Body()) return false;
    const b2Body* own = sensorBody->getB2Body();
    // Nothing touches most sensors in most steps: then only a volume that
    // waits for all of no objects is triggered, and no set is built.
    if (!own->GetContactList()) return triggerType == AllListed && getTriggerObjectCount() == 0;
    const Container::Set<const Physics::PhysicsParent*> live = liveTriggerObjects();
    Container::Set<const Physics::PhysicsParent*> found;
    for (const b2ContactEdge* edge = own->GetContactList(); edge; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        if (!contact->IsEnabled() || !isTouchingNow(*contact)) continue;
        const b2Fixture* other =
            contact->GetFixtureA()->GetBody() == own ? contact->GetFixtureB() : contact->GetFixtureA();
        if (!acceptsFixture(other, live)) continue;
        if (triggerType != AllListed) return true;
        const Physics::PhysicsBody* body = Physics::physicsBodyOf(other);
        found.add(body ? body->getParent() : nullptr);
    }
    return triggerType == AllListed && found.size() == live.size();
}

bool TriggerVolume::acceptsFixture(const b2Fixture* fixture,
                                   const Container::Set<const Physics::PhysicsParent*>& live) const {
    if (triggerType == AnyPropOrListed && (fixture->GetFilterData().categoryBits & Collision::CategoryProp) != 0) {
        return true;
    }
    const Physics::PhysicsBody* body = Physics::physicsBodyOf(fixture);
    const Physics::PhysicsParent* parent = body ? body->getParent() : nullptr;
    return parent && live.contains(parent);
}

}  // namespace TWObject
}  // namespace Project
