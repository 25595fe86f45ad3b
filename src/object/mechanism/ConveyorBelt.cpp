/*
 * Runs a belt as a deque of kinematic tread bodies, ordered by position along the line with the
 * front nearest the line's start. Phase 2 decides the step's speed, gives every tread a new
 * velocity only when that speed changes, and cuts the two end treads to where they will be after
 * the step. Phase 4 adds a tread at the entering end, drops one that has fully left the other end
 * and cuts the ends again. parse must set the line before addedToWorld builds the first treads;
 * render draws each tread from its body's current position.
 */
#include "object/mechanism/ConveyorBelt.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "foundation/audio/Sound.h"
#include "foundation/math/Color.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureObject.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

ConveyorBelt::ConveyorBelt()
    : treads(),
      currentSpeed(0.0),
      treadVelocity(0, 0),
      speedFactor(std::make_shared<Property::DoubleProperty>("SpeedFactor", 1.0)),
      surface(Math::Vector2(0, 0), Math::Vector2(1, 0)),
      unitDirection(0, 0),
      length(0.0),
      treadHeight(0.0),
      upNormal(0, 0),
      flipUpDirection(false),
      treadSprite(),
      source(0),
      defaultMoveSpeed(Setting::findSetting("convBelt.defaultMoveSpeed")),
      minAlpha(Setting::findSetting("convBelt.minAlpha")),
      maxAlphaSpeed(Setting::findSetting("convBelt.maxAlphaSpeed")),
      basePitch(Setting::findSetting("convBelt.basePitch")),
      pitchSpeedFactor(Setting::findSetting("convBelt.pitchSpeedFactor")),
      baseGain(Setting::findSetting("convBelt.baseGain")),
      gainSpeedFactor(Setting::findSetting("convBelt.gainSpeedFactor")),
      treadLength(Setting::findSetting("convBelt.treadLength")) {
    // The factor is bounded to plus or minus this, so the belt can run either way at up to this
    // multiple of the default speed.
    const double maxFactor = Setting::findSetting("convBelt.maxSpeedFactor").getDouble();
    speedFactor->setMinimum(-maxFactor);
    speedFactor->setMaximum(maxFactor);
    addProperty(speedFactor);
    source.setBuffer(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "mechanism/conveyorBelt"));
    // Looping, so phase 4 only has to start and stop it.
    source.setLooping(true);
    source.setRolloffFactor(Setting::findSetting("convBelt.soundRolloffFactor").getFloat());
}

ConveyorBelt::~ConveyorBelt() { source.stop(); }

// Uses the set factor even while unpowered; render uses its sign to orient the drawing.
double ConveyorBelt::getSurfaceSpeed() const { return speedFactor->getValue() * defaultMoveSpeed.getDouble(); }

double ConveyorBelt::getTreadLength() const {
    double value = treadLength.getDouble();
    // The negated test also catches NaN, so any value below 1 or not a number becomes 1.
    if (!(value >= minTreadLength)) value = minTreadLength;
    // Example: a 2048-unit belt with 1.5-unit treads gets max(1.5, 2048 / 1024) = 2, so it never
    // needs more than 1024 treads.
    return std::max(value, length / maxTreads);
}

double ConveyorBelt::projectOnSurface(const Math::Vector2& point) const {
    // Signed: a point behind the start gives a negative x.
    return (point - surface.getStart()).dot(unitDirection);
}

double ConveyorBelt::getOverhang(double x) const { return x > length ? x - length : 0.0; }

double ConveyorBelt::getCoveredLength(double x) const {
    const double tread = getTreadLength();
    // Example with tread 4 on a 10-unit belt: x = 3 covers 3, x = 6 covers 4, x = 12 covers 4 - 2
    // = 2; on a belt shorter than a tread the start test wins.
    if (x < tread) return x;
    if (x > length) return tread - (x - length);
    return tread;
}

Math::Vector2 ConveyorBelt::surfacePoint(double x) const {
    // x past the end is pulled back to the end point (x = 12 on a 10-unit belt gives the end); x
    // below 0 is not clamped.
    return surface.getStart() + unitDirection * (x - getOverhang(x));
}

Spatial::OrientedBox2D ConveyorBelt::makeTreadBox(double x) const {
    // The treads lie on the side the drawing shows them, -upNormal, so
    // that flipping the drawing flips what collides with it.
    const Math::Vector2 a = unitDirection * -getOverhang(x);
    // a is the tread's front, pulled back to the belt's end when it overhangs; the box runs from
    // there back over the covered length and out by treadHeight.
    const Math::Vector2 b = a - unitDirection * getCoveredLength(x) - upNormal * treadHeight;
    return Spatial::OrientedBox2D(a, b, unitDirection);
}

Physics::FixtureDef ConveyorBelt::makeTreadFixtureDef() const {
    Physics::FixtureDef def;
    def.setFriction(Setting::findSetting("convBelt.friction").getFloat());
    // Treads count as ground and mechanism but collide only with players, props and projectiles,
    // never with each other or anything else.
    def.getFilter().categoryBits = Collision::CategoryMechanism | Collision::CategoryGround;
    def.getFilter().maskBits = Collision::CategoryPlayer | Collision::CategoryProp | Collision::CategoryProjectile;
    return def;
}

std::shared_ptr<Physics::PhysicsBody> ConveyorBelt::createTread(double x) {
    World::GameWorld* world = World::GameWorld::getInstance();
    // Without a game world no tread is made, and callers skip the empty pointer.
    if (!world) return std::shared_ptr<Physics::PhysicsBody>();
    Physics::BodyDef def;
    // The body's origin is the tread's front at x, so its box extends backward from it; sleep is
    // off so the moving body stays awake.
    def.setType(b2_kinematicBody).setPosition(surface.getStart() + unitDirection * x).setAllowSleep(false);
    std::shared_ptr<Physics::PhysicsBody> tread = world->getPhysicsWorld().createBody(def);
    if (!tread) return tread;
    tread->addShape(makeTreadBox(x), makeTreadFixtureDef());
    // Registers the tread with the belt as its physics parent; phase 4 undoes this with removeBody
    // when it drops the tread.
    addBody(tread);
    return tread;
}

void ConveyorBelt::retileTread(Physics::PhysicsBody& tread, double t) {
    // Predicts the position after t seconds from the current velocity; t = 0 uses where the body
    // is now.
    const double x = projectOnSurface(tread.getPosition() + tread.getLinearVelocity() * t);
    // Old fixtures go first, so the tread keeps exactly one box.
    tread.destroyFixtures();
    tread.addShape(makeTreadBox(x), makeTreadFixtureDef());
}

void ConveyorBelt::setSurface(const Spatial::LineSegment2D& line) {
    surface = Spatial::LineSegment2D(line.getStart(), line.getEnd());
    length = surface.getLength();
    unitDirection = length > 0.0 ? surface.getVector() / length : Math::Vector2(0, 0);
    const Math::Vector2& u = unitDirection;
    // Keeps "up" independent of the line's direction: unflipped, u = (1, 0) gives (0, 1) and u =
    // (-1, 0) also gives (0, 1); FlipUpDirection negates both.
    upNormal = flipUpDirection == (u.x() >= 0.0) ? Math::Vector2(u.y(), -u.x()) : Math::Vector2(-u.y(), u.x());
    // The hum comes from the line's midpoint.
    source.setPosition((line.getStart() + line.getEnd()) * 0.5);
}

void ConveyorBelt::updateSound() {
    const float factor = static_cast<float>(std::fabs(speedFactor->getValue()));
    source.setPitch(std::max(0.5f, basePitch.getFloat() + factor + pitchSpeedFactor.getFloat()));
    source.setGain(std::min(1.0f, baseGain.getFloat() + factor + gainSpeedFactor.getFloat()));
}

void ConveyorBelt::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    bool flip = false;
    // Read before setSurface, which uses it to choose upNormal.
    if (TWMap::readMapObjectBool(mapObject, "FlipUpDirection", flip)) flipUpDirection = flip;
    std::shared_ptr<const Spatial::SpatialObject2D> shape = mapObject.getShape();
    const Spatial::LineSegment2D* line = dynamic_cast<const Spatial::LineSegment2D*>(shape.get());
    // Only a line shape sets the surface; otherwise length stays 0 and addedToWorld makes no
    // treads.
    if (line) setSurface(*line);
    TWMap::assignMapObjectProperty(mapObject, *speedFactor);
    updateSound();
    Mechanism::parse(context);
}

void ConveyorBelt::addedToWorld(World::GameWorld& world) {
    treadSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/mechanism/convBeltTread");
    if (treadSprite) {
        // Set before any tread is made, since every tread box is treadHeight deep.
        treadHeight = treadSprite->getHeight();
        Spatial::AlignedBox2D bounds(surface.getStart(), surface.getEnd());
        // Grown on every side by twice the tread height, so treads drawn beside the line stay
        // inside the drawing bounds.
        bounds.growBy(2.0 * treadHeight, 2.0 * treadHeight);
        std::shared_ptr<Render::Renderable> self =
            std::dynamic_pointer_cast<Render::Renderable>(getSelf().lock());
        if (self) world.addBoundedRenderable(self, false, Spatial::ShapeList(bounds, "bounds"), Math::Vector2());
    }
    if (!(length > 0.0)) return;
    const double tread = getTreadLength();
    // Example: length 10, tread 4 gives treads at 0, 4, 8 and 12; the one at 0 covers nothing yet
    // and the one at 12 covers 8 to 10.
    for (double x = 0.0; x < length + tread; x += tread) {
        std::shared_ptr<Physics::PhysicsBody> body = createTread(x);
        if (body) treads.push_back(body);
    }
}

void ConveyorBelt::updatePhase2(World::PhaseContext& context) {
    const double previous = currentSpeed;
    currentSpeed = 0.0;
    treadVelocity = Math::Vector2(0, 0);
    // Runs when nothing is connected or when the input is on.
    if (!hasSenders() || isSignalOn()) {
        currentSpeed = getSurfaceSpeed();
        treadVelocity = unitDirection * currentSpeed;
    }
    // Kinematic treads keep their velocity, so it is set only on a change, including a drop to 0.
    if (currentSpeed != previous) {
        for (const std::shared_ptr<Physics::PhysicsBody>& tread : treads) tread->setLinearVelocity(treadVelocity);
    }
    if (currentSpeed == 0.0 || treads.empty()) return;
    const double dt = context.getTime().getSeconds();
    // Only the end treads can be partial; they are cut to their position after dt so the boxes fit
    // the belt during the physics step.
    retileTread(*treads.front(), dt);
    // A lone tread is cut only once.
    if (treads.back() != treads.front()) retileTread(*treads.back(), dt);
}

void ConveyorBelt::updatePhase4(World::PhaseContext&) {
    if (currentSpeed == 0.0) {
        if (source.isPlaying()) source.stop();
        return;
    }
    if (!source.isPlaying()) source.play();
    if (treads.empty()) return;
    const bool forward = currentSpeed > 0.0;
    // Running forward, treads move toward larger x, so the front tread (start end) is entering and
    // the back one leaving; running backward the roles swap.
    Physics::PhysicsBody* lead = forward ? treads.front().get() : treads.back().get();
    // Cut to where it is now, since it moved during the physics step.
    retileTread(*lead, 0.0);
    const double leadX = projectOnSurface(lead->getPosition());
    const double tailX = projectOnSurface((forward ? treads.back() : treads.front())->getPosition());
    const double tread = getTreadLength();
    bool dropTail = false;
    if (forward) {
        if (leadX > tread) {
            // Once the lead has moved a full tread in, a new one starts behind it: tread 4, lead
            // at 4.3 gives a new tread at 0.3 covering 0 to 0.3.
            std::shared_ptr<Physics::PhysicsBody> body = createTread(leadX - tread);
            if (body) {
                body->setLinearVelocity(treadVelocity);
                treads.push_front(body);
            }
        }
        // Dropped only once its back edge, x - tread, is past the end.
        dropTail = tailX > length + tread;
    } else {
        if (leadX < length) {
            std::shared_ptr<Physics::PhysicsBody> body = createTread(leadX + tread);
            if (body) {
                body->setLinearVelocity(treadVelocity);
                treads.push_back(body);
            }
        }
        // Running backward, a tread has left once its front passes the start.
        dropTail = tailX < 0.0;
    }
    // At least one tread always stays.
    if (dropTail && treads.size() > 1) {
        // Copied before the pop, so the body outlives the removeBody call.
        std::shared_ptr<Physics::PhysicsBody> tail = forward ? treads.back() : treads.front();
        removeBody(tail.get());
        if (forward) {
            treads.pop_back();
        } else {
            treads.pop_front();
        }
    }
    // The new tail may now overhang, so it is cut as well.
    retileTread(forward ? *treads.back() : *treads.front(), 0.0);
}

void ConveyorBelt::propertyChanged(Property::Property& property) {
    // Speed itself is read again each phase 2; only the sound must follow here.
    if (&property == speedFactor.get()) updateSound();
}

bool ConveyorBelt::isVisible(Render::RenderRegistryInterface& registry) {
    // Nothing is drawn without the tread sprite.
    return treadSprite && BaseRenderable::isVisible(registry);
}

void ConveyorBelt::render(Render::RenderingInterface& renderer) {
    if (!treadSprite) return;
    const double alphaSpeed = maxAlphaSpeed.getDouble();
    const float low = minAlpha.getFloat();
    // Example: minAlpha 0.4, maxAlphaSpeed 10, speed 5 gives 0.4 + 0.5 * 0.6 = 0.7; a non-positive
    // maxAlphaSpeed means full alpha.
    float alpha = alphaSpeed > 0.0
                      ? low + static_cast<float>(std::fabs(currentSpeed) / alphaSpeed) * (1.0f - low)
                      : 1.0f;
    alpha = std::min(std::max(alpha, 0.0f), 1.0f);
    const OpenGL::Color color(OpenGL::Color::white, alpha);
    renderer.applyColor(color);
    // The same color sets the glow, so glow fades together with alpha.
    renderer.applyGlowFactor(color);
    std::shared_ptr<Texture::TextureObject> texture = treadSprite->getTexture();
    if (!texture || !renderer.bindTexture(*texture)) return;
    const double spriteWidth = treadSprite->getWidth();
    // The texture step below divides by this width.
    if (!(spriteWidth > 0.0)) return;
    const double half = spriteWidth * 0.5;
    // The sprite extends from the line toward -upNormal, the side the tread boxes lie on.
    const Math::Vector2 top = upNormal * -treadSprite->getHeight();
    // The set speed rather than the current one, so the drawing keeps its orientation while the
    // belt is stopped.
    const bool forwardDrawing = getSurfaceSpeed() >= 0.0;
    for (const std::shared_ptr<Physics::PhysicsBody>& tread : treads) {
        const double x = projectOnSurface(tread->getPosition());
        const double w = getCoveredLength(x);
        const Math::Vector2 p = surfacePoint(x);
        const double m = std::min(w, half);
        // Example: sprite width 4 (half 2), a tread covering 1: m = 1, s = 0.25, so 1 unit is
        // drawn with texture 0.5 to 0.25, the full sprite's scale.
        const double s = (half - m) / spriteWidth;
        // Measures d back from the tread's front when forward and forward from its back otherwise.
        auto along = [&](double d) { return forwardDrawing ? p - unitDirection * d : p - unitDirection * (w - d); };
        auto pair = [&](const Math::Vector2& point, double sCoord) {
            const Math::Vector2 up = point + top;
            glTexCoord2d(sCoord, 0.0);
            glVertex2d(up.x(), up.y());
            glTexCoord2d(sCoord, 1.0);
            glVertex2d(point.x(), point.y());
        };
        glBegin(GL_QUAD_STRIP);
        pair(along(0.0), 0.5);
        pair(along(m), s);
        // Once the covered length reaches half the sprite, a third pair stretches texture column 0
        // to the tread's other end.
        if (m == half) pair(forwardDrawing ? p - unitDirection * w : p, 0.0);
        glEnd();
    }
}

}  // namespace TWObject
}  // namespace Project
