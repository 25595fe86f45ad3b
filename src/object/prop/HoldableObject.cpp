/*
 * Implements the base holdable prop. parse takes the map object's place and its type's cached
 * data, and addedToWorld makes the dynamic body, its fixtures and activation area, and subscribes
 * to PostSolve. Each step runs in order: phase 2 records the velocity and clears the step's
 * hardest impact, PostSolve raises that impact contact by contact, and phase 4 moves the
 * activation area, plays the impact sound the impact selects and tests whether the prop rests on
 * something. The player's hands, reached through PlayerHands' instance, grab, release and forget
 * it. While carried, setHeldMass swaps in a configured mass record and setDrawnCarried moves its
 * drawn parts forward.
 */
#include "object/prop/HoldableObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/container/Map.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/BaseRenderable.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"
#include "object/ActivatorCollisionObject.h"
#include "object/prop/PlayerHands.h"

namespace Project {
namespace TWObject {

namespace {

// The pool's size comes from the configuration; a count that no sound card
// offers only wastes names.
const int maxImpactSources = 16;

// How far in depth a carried prop's parts may lie from its main part.
const double maxCarriedPartSpread = 1.0;

// The setting is clamped to 1 through maxImpactSources: 0 gives 1, 40 gives 16.
unsigned impactSourceCount() {
    const int count = Setting::findSetting("prop.impactSound.numMultiSources").getInt();
    return static_cast<unsigned>(std::max(1, std::min(count, maxImpactSources)));
}

// The instance may be null; each caller here tests it, or tests isHeld, before use.
PlayerHands* playerHands() { return PlayerHands::getInstance(); }

// Type data by type name, for the whole run.
Container::Map<std::string, HoldableObject::MapTypeData>& mapTypeDataByName() {
    // A function-local static, built on first use and shared by every prop.
    static Container::Map<std::string, HoldableObject::MapTypeData> byName;
    return byName;
}

}  // namespace

// Each setting handle is looked up once here, and the sound pool is sized once from
// impactSourceCount.
HoldableObject::HoldableObject()
    : savedMassData(),
      massSaved(false),
      grounded(false),
      maxImpactThisStep(0.0f),
      grappleType(GrappleDisallow),
      impactSoundPool(impactSourceCount(), 0),
      minImpulse(Setting::findSetting("prop.impactSound.minImpulse")),
      maxImpulse(Setting::findSetting("prop.impactSound.maxImpulse")),
      minDeltaVPerSec(Setting::findSetting("prop.impactSound.minDeltaVPerSec")),
      groundNormalThresh(Setting::findSetting("prop.groundNormalThresh")),
      groundedVYThresh(Setting::findSetting("prop.groundedVYThresh")),
      idealExplosionMass(Setting::findSetting("prop.idealExplosionMass")),
      explosionMassVarianceFactor(Setting::findSetting("prop.explosionMassVarianceFactor")),
      drawnCarried(false) {}

HoldableObject::~HoldableObject() {
    // The hands forget this object whether or not it is the one held.
    PlayerHands* hold = playerHands();
    if (hold) hold->forget(this);
}

void HoldableObject::onSelfReferenceSet() { setSelfReference(std::dynamic_pointer_cast<Activator>(getSelf().lock())); }

// A type name seen before returns its stored data, even if another type of that name has different
// meta text.
const HoldableObject::MapTypeData& HoldableObject::findMapTypeData(const Map::ObjectType& type) {
    Container::Map<std::string, MapTypeData>& byName = mapTypeDataByName();
    const MapTypeData* known = byName.getPointer(type.getName());
    if (known) return *known;

    Property::PropertyTable table;
    table.addString("shapeList:", std::string());
    table.addString("impSounds:", std::string());
    auto grapple = std::make_shared<Property::EnumProperty>("grappleType:", "disallow grab pullPlayer", 0);
    table.set("grappleType:", grapple);
    const std::string meta = type.getMeta();
    // Empty meta text leaves the defaults: empty resource paths and grapple index 0.
    if (!meta.empty()) {
        std::istringstream in(meta);
        table.read(in, std::string());
    }
    MapTypeData data;
    data.shapeList = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType,
                                                                  table.find("shapeList:")->getValueText());
    data.impactSoundList = Resource::findResourceAs<Resource::ResourcePathArray>(
        Resource::pathArrayType, table.find("impSounds:")->getValueText());
    // The enum's word order, disallow grab pullPlayer, gives indices 0, 1 and 2, matching
    // GrappleType.
    data.grappleType = static_cast<int>(grapple->getIndex());
    byName.set(type.getName(), data);
    // The lookup repeats so the returned reference points into the map, not at the local copy.
    return *byName.getPointer(type.getName());
}

void HoldableObject::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    storedPosition = mapObject.getPosition();
    storedAngle = mapObject.getRotation();
    // A map object without a type keeps only its position and angle: no shape list, grapple type
    // or impact sounds from data.
    if (!mapObject.getObjectType()) return;
    const MapTypeData& data = findMapTypeData(*mapObject.getObjectType());
    shapeList = data.shapeList;
    grappleType = data.grappleType;
    if (data.impactSoundList) setImpactSounds(*data.impactSoundList);
}

void HoldableObject::setImpactSounds(const Resource::ResourcePathArray& paths) {
    // The list is cleared first, so sounds are replaced, not appended. A null result is still
    // added, keeping each later sound's place on the impact scale.
    impactSounds.clear();
    for (std::uint32_t i = 0; i < paths.size(); ++i)
        impactSounds.add(Resource::findResourceAs<Audio::Sound>(Resource::soundType, paths.get(i)));
}

Physics::BodyDef HoldableObject::makeBodyDef() const { return Physics::BodyDef(); }

void HoldableObject::addedToWorld(World::GameWorld& world) {
    Physics::BodyDef def = makeBodyDef();
    def.setType(b2_dynamicBody).setPosition(storedPosition).setAngle(storedAngle);
    body = world.getPhysicsWorld().createBody(def);
    // If the body cannot be made, the prop gets no fixtures, activation area, contact listening or
    // collision registration.
    if (!body) return;
    addBody(body);
    attachShapes();
    listen(world.getPhysicsWorld().getContactListener(), body, Physics::ContactPostSolve);
    registerCollisionObject(world.getCollisionManager());
}

void HoldableObject::attachShapes() {
    if (shapeList && body) body->addShapeList(*shapeList);
    buildActivationArea();
}

void HoldableObject::buildActivationArea() {
    if (!shapeList) return;
    // The radius is the distance from the origin to the farthest corner of each solid shape's
    // bounds. A box spanning x -0.5 to 0.5 and y -2 to 1 gives hypot(0.5, 2) ≈ 2.06, and nothing
    // goes below 1.
    double radius = 1.0;
    for (std::uint32_t i = 0; i < shapeList->getEntryCount(); ++i) {
        const Spatial::SpatialObject2D* shape = shapeList->getShape(i);
        if (!shapeList->getEntry(i).solid || !shape) continue;
        const double x = std::max(std::fabs(shape->getMinX()), std::fabs(shape->getMaxX()));
        const double y = std::max(std::fabs(shape->getMinY()), std::fabs(shape->getMaxY()));
        radius = std::max(radius, std::hypot(x, y));
    }
    auto area = std::make_shared<ActivatorCollisionObject>();
    area->addShapeCopy(Spatial::Circle(Math::Vector2(), radius), Math::Vector2());
    // The area starts at the stored position; updatePhase4 moves it to the body each step.
    area->setPosition(storedPosition);
    setCollisionObject(area);
}

void HoldableObject::updatePhase2(World::PhaseContext&) {
    // Without a valid body the reference velocity is zero.
    velocityBeforeStep = body && body->isValid() ? body->getLinearVelocity() : Math::Vector2();
    // Cleared here so that PostSolve during the coming physics step starts from nothing.
    maxImpactThisStep = 0.0f;
}

void HoldableObject::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!body || !body->isValid() || !impulse) return;
    const float mass = body->getMass();
    // A body of zero, negative or NaN mass records nothing, which also avoids dividing by it.
    if (!(mass > 0.0f)) return;
    // The manifold's count is kept within Box2D's impulse array size.
    const int count = std::min(contact->GetManifold()->pointCount, b2_maxManifoldPoints);
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += impulse->normalImpulses[i];
    // Summed normal impulse over mass is a change of velocity: impulses 3 and 1 on mass 2 give 2.
    // Only the largest over all contacts of the step is kept.
    maxImpactThisStep = std::max(maxImpactThisStep, sum / mass);
}

void HoldableObject::updatePhase4(World::PhaseContext& context) {
    std::shared_ptr<ActivatorCollisionObject> area = getCollisionObject();
    if (area) area->setPosition(getPosition());
    playImpactSound(context.getTime().getSeconds());
    updateGrounded();
}

int HoldableObject::impactSoundIndex(float impact) const {
    const int n = static_cast<int>(impactSounds.size());
    const float lo = minImpulse.getFloat();
    const float hi = maxImpulse.getFloat();
    // An impact below the minimum, or NaN, plays nothing.
    if (n == 0 || !(impact >= lo)) return -1;
    // A scale without width puts every impact that passes at its top.
    if (!(hi > lo)) return n - 1;
    // With 4 sounds on a scale of 1 to 5, an impact of 3 gives place 2, so sound 2 plays. An
    // impact of 6 gives place 5, clamped to the last sound, 3.
    const double place = n * (static_cast<double>(impact) - lo) / (static_cast<double>(hi) - lo);
    return place >= n ? n - 1 : static_cast<int>(place);
}

void HoldableObject::playImpactSound(double seconds) {
    if (impactSounds.isEmpty() || !body || !body->isValid()) return;
    // This is the velocity change across the step, measured against what phase 2 recorded.
    const double change = (body->getLinearVelocity() - velocityBeforeStep).length();
    // Both sides are multiplied by the step's seconds, so a step of zero seconds never passes.
    if (!(change * seconds > minDeltaVPerSec.getDouble() * seconds)) return;
    const int index = impactSoundIndex(maxImpactThisStep);
    if (index < 0) return;
    impactSoundPool.play(impactSounds.get(static_cast<std::uint32_t>(index)), Audio::AudioPlayParams(getPosition()));
}

bool HoldableObject::canGrab() const {
    PlayerHands* hold = playerHands();
    return hold && hold->canGrab(*this);
}

void HoldableObject::activate() {
    PlayerHands* hold = playerHands();
    if (hold) hold->tryGrab(*this);
}

Math::Angle HoldableObject::getHoldAngle() const {
    if (!body || !body->isValid()) return Math::Angle();
    // Box2D's own angle is unbounded; round it before wrapping so halves go
    // away from zero as a player turning either way expects.
    const double quarter = 0.5 * M_PI;
    // At a Box2D angle of 0.8 rad, 0.8 / 1.571 ≈ 0.51 rounds to 1 quarter, giving π/2.
    const double turns = std::round(body->getB2Body()->GetAngle() / quarter);
    return Math::Angle(turns * quarter);
}

float HoldableObject::explosionMassFor(float mass) const {
    const float ideal = idealExplosionMass.getFloat();
    // With an ideal of 2 and a factor of 0.5, a mass of 10 gives 2 + 8 × 0.5 = 6.
    return ideal + (mass - ideal) * explosionMassVarianceFactor.getFloat();
}

float HoldableObject::getExplosionMass() const {
    // While held, the body carries the held mass, so the saved real mass is used instead.
    if (massSaved) return explosionMassFor(savedMassData.mass);
    return explosionMassFor(body && body->isValid() ? body->getMass() : 0.0f);
}

bool HoldableObject::hitByExplosion(const Physics::RayCastHit&, Math::Vector2& force) {
    if (!body || !body->isValid()) return true;
    const double explosionMass = getExplosionMass();
    // An explosion mass of zero or less has no meaning: the force goes on
    // unscaled rather than as an infinite or reversed push.
    if (!(explosionMass > 0.0)) return true;
    // The numerator is the body's current mass, which while held is the held mass. With body mass
    // 10 and explosion mass 6, the force grows by about 1.67.
    const double ratio = body->getMass() / explosionMass;
    if (std::isfinite(ratio)) force = force * ratio;
    return true;
}

bool HoldableObject::isHeld() const {
    PlayerHands* hold = playerHands();
    return hold && hold->getHeldObject() == this;
}

void HoldableObject::setHeldMass() {
    if (!body || !body->isValid()) return;
    // The record is saved and marked before the validity tests below, so restoreMass works even
    // when the held mass is left unapplied.
    savedMassData = body->getMassData();
    massSaved = true;
    b2MassData held = savedMassData;
    const float mass = Setting::findSetting("physics.hold.massWhileHeld").getFloat();
    if (!(mass > 0.0f) || !(savedMassData.mass > 0.0f)) return;
    // Box2D takes the inertia about the body origin and asserts that the
    // part about the centre stays positive: scale the central part, then
    // add the shifted centre back with the new mass.
    const float centreSq = b2Dot(savedMassData.center, savedMassData.center);
    float central = savedMassData.I - savedMassData.mass * centreSq;
    if (!(central > 0.0f)) central = 0.0f;
    central *= mass / savedMassData.mass;
    // A central part that ends up zero becomes a tiny positive value proportional to the new mass.
    if (!(central > 0.0f)) central = b2_epsilon * mass;
    held.mass = mass;
    held.I = central + mass * centreSq;
    body->setMassData(held);
}

void HoldableObject::restoreMass() {
    if (!body || !body->isValid() || !massSaved) return;
    body->setMassData(savedMassData);
    massSaved = false;
    // Each contact of the body has its mixed friction reset by Box2D's ResetFriction.
    for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
}

void HoldableObject::teleport(const Math::Vector2& point) {
    // The prop is let go of even when the move itself is then refused.
    if (isHeld()) playerHands()->release(false);
    // A point outside the physics range leaves the body where it is.
    if (!body || !body->isValid() || !Physics::isWithinPhysicsRange(point)) return;
    body->getB2Body()->SetTransform(Physics::toPhysicsVector(point), static_cast<float>(storedAngle.radians()));
    body->setLinearVelocity(Math::Vector2());
    body->setAngularVelocity(Math::AngleDelta());
    body->getB2Body()->SetAwake(true);
}

// Each part's depth is recorded as it is when added, and that becomes its uncarried depth.
void HoldableObject::addDrawnPart(const std::shared_ptr<Render::BaseRenderable>& part) {
    if (!part) return;
    // A part that was replaced is gone: its place goes too.
    for (uint32_t i = drawnParts.size(); i-- > 0;) {
        if (drawnParts.get(i).renderable.expired()) drawnParts.removeAt(i);
    }
    drawnParts.add(DrawnPart{part, part->getRenderState().getDepth()});
    applyDrawnDepths();
}

void HoldableObject::setDrawnCarried(bool carried) {
    if (carried == drawnCarried) return;
    drawnCarried = carried;
    applyDrawnDepths();
}

void HoldableObject::applyDrawnDepths() {
    if (drawnParts.isEmpty()) return;
    // Carried, the main part goes to the carried depth and the others stay
    // on their side of it, within a unit, so that a lantern's flame stays
    // behind its glass and a fuse's flame in front of its bomb, and the
    // whole prop stays in front of what the carried depth is in front of.
    const double carried = Setting::findSetting("render.carriedObjectDepth").getDouble();
    // This is the first entry's recorded depth, used even when that renderable is gone.
    const double main = drawnParts.first().depth;
    for (uint32_t i = 0; i < drawnParts.size(); ++i) {
        const DrawnPart& part = drawnParts.get(i);
        std::shared_ptr<Render::BaseRenderable> renderable = part.renderable.lock();
        if (!renderable) continue;
        // With a carried depth of 10 and a main depth of 5, a part at 5.3 goes to 10.3, and a part
        // at 3 is clamped to 9.
        const double depth =
            drawnCarried ? carried + std::max(-maxCarriedPartSpread, std::min(maxCarriedPartSpread, part.depth - main))
                         : part.depth;
        renderable->getRenderState().setDepth(depth);
    }
}

void HoldableObject::releaseFromPlayer() {
    if (!isHeld()) return;
    PlayerHands* hold = playerHands();
    // When the hands refuse to let go, they are made to forget the prop instead, so the hold still
    // ends.
    if (!hold->release(false)) hold->forget(this);
}

bool HoldableObject::isThrowable() const { return true; }

Math::Vector2 HoldableObject::getPosition() const {
    if (body && body->isValid()) return body->getPosition();
    return storedPosition;
}

// Each setter here is ignored once the body exists, since the body then owns position, angle and
// fixtures.
void HoldableObject::setStoredPosition(const Math::Vector2& position) {
    if (!body) storedPosition = position;
}

void HoldableObject::setStoredAngle(const Math::Angle& angle) {
    if (!body) storedAngle = angle;
}

void HoldableObject::setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) {
    if (!body) shapeList = list;
}

void HoldableObject::updateGrounded() {
    // Cleared first, so every early return leaves the prop ungrounded.
    grounded = false;
    if (!body || !body->isValid()) return;
    // Moving too fast vertically rules out being grounded, whatever the contacts say.
    if (!(std::fabs(body->getLinearVelocity().y()) < groundedVYThresh.getDouble())) return;
    const b2Body* own = body->getB2Body();
    for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B.
        double normalY = manifold.normal.y;
        // The normal is negated when the prop is fixture A, so it always points towards the prop
        // before the threshold test.
        if (contact->GetFixtureA()->GetBody() == own) normalY = -normalY;
        if (normalY >= groundNormalThresh.getDouble()) {
            grounded = true;
            return;
        }
    }
}

}  // namespace TWObject
}  // namespace Project
