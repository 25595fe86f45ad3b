#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"
#include "foundation/timing/Time.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/physics/DebugDraw.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/UpdatePhase.h"

namespace Project {
namespace Physics {
class FixtureDef;
class PhysicsBody;
}  // namespace Physics

namespace Render {
class RenderLayerRegistry;
class Renderable;
class RenderableBoundingObject;
}  // namespace Render

namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace World {

class WorldObject;

// The container of a running level: it holds the world objects and updates
// them in seven numbered phases, counts the simulation steps, keeps the world
// time and the named marker positions. It also holds the level's physics
// world with one static body for all walls, the collision space the level
// objects file their shapes in, and the renderables of the level with the
// visibility pass that culls them once a frame.
//
// The collision space has the four layers of Collision::CollisionLayer, each a
// 2-D tree.
//
// Because it holds renderables, it sits above the drawing code and below the
// level code; the world objects it updates and their phases belong to the
// geometry code (geometry/world/), so that objects of any layer can be one.
//
// The game loop owns it for its whole life, registers it as a singleton and
// empties it between levels. Per fixed step it runs the control phase (with
// the frame's elapsed time), the action-state and force phases, the physics
// step, the after-physics, logic and light phases, then advanceTime; after
// the frame's steps it runs the effect phase once (UpdatePhase.h).
//
// Within a phase an object may ask to be updated again (PhaseContext): the
// phase then repeats for the scheduled objects only, up to
// "world.maxStepIterations" passes in all (default 5).
class GameWorld : public Misc::Singleton<GameWorld> {
public:
    // Reads "world.maxStepIterations" once; builds the collision layers and
    // applies the physics settings.
    GameWorld();
    ~GameWorld() override;

    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Enters the object in every phase it takes part in (asked once, here) and
    // runs its hooks. With keepStrong the world keeps it alive until
    // removeObject or clear. False for an empty pointer, and with keepStrong
    // for an object the world already keeps.
    bool addObject(const std::shared_ptr<WorldObject>& object, bool keepStrong);
    // Drops the world's strong reference and nothing else: the phase entries
    // of an object that dies are dropped when the phase is next walked.
    void removeObject(const WorldObject* object);

    // Any number outside the seven phases does nothing.
    void runPhase(UpdatePhase phase, const Timing::Time& stepTime);
    // Adds the step time to the world time and counts the step.
    void advanceTime(const Timing::Time& stepTime);
    // One fixed step in the order above, the control phase given controlTime.
    void runFixedStep(const Timing::Time& controlTime, const Timing::Time& stepTime);

    // The sum of the step times since the last clear.
    Timing::Time getTime() const;
    // Steps run since construction; a clear does not reset it.
    std::uint32_t getStepCount() const;

    // The stored position, or (0, 0) for a name never set.
    Math::Vector2 getMarker(const std::string& name) const;
    // Stores or overwrites.
    void setMarker(const std::string& name, const Math::Vector2& position);

    // Empties the world for a new level: the objects, the markers, the
    // physics (a new Box2D world) and the renderables; the step count keeps
    // running. Never called from inside a phase update.
    void clear();

    // One Box2D step of the step time (10 velocity, 6 position iterations).
    void stepPhysics(const Timing::Time& stepTime);
    Physics::PhysicsWorld& getPhysicsWorld() { return physicsWorld; }
    Collision::CollisionManager& getCollisionManager() { return collisionManager; }
    // A new Box2D world: every body and joint of the old one becomes inert,
    // the static body with them. Then applySettings.
    void resetPhysics();
    // Installs the debug drawer and reads, now, the gravity
    // ("physics.gravityAccel", world units per second squared along y, 0
    // when missing) and the debug drawing flags ("render.physics.drawShapes"
    // 1, "drawJoints" 2, "drawAABBs" 4, "drawPairs" 8, "drawCOMs" 16).
    void applySettings();
    Physics::DebugDraw& getDebugDraw() { return debugDraw; }

    // Adds the shape as a fixture of the one static body that holds every
    // wall of the level, made on first use after each reset.
    void addStaticShape(const Spatial::SpatialObject2D& shape, const Physics::FixtureDef& def);
    // Empty until the first static shape.
    std::shared_ptr<Physics::PhysicsBody> getStaticBody() const { return staticBody; }

    // Offers the renderable every frame, wherever it is; with keepStrong the
    // world keeps it alive until the next clear. Nothing for an empty or dead
    // reference.
    void addRenderable(const std::weak_ptr<Render::Renderable>& renderable, bool keepStrong);
    // Files the bounding object on the renderables' layer and keeps it; the
    // renderable is offered only while its bounding shapes meet the view.
    // With keepRenderable the world also keeps the renderable alive. Nothing
    // for an empty pointer or a dead renderable.
    void addRenderableBoundingObject(const std::shared_ptr<Render::RenderableBoundingObject>& bounds,
                                     bool keepRenderable);
    // addRenderableBoundingObject of a new bounding object holding copies of
    // the list's solid shapes moved by offset. Returns it, so that an owner
    // that moves can move its bounds; empty when nothing was registered.
    std::shared_ptr<Render::RenderableBoundingObject> addBoundedRenderable(
        const std::weak_ptr<Render::Renderable>& renderable, bool keepRenderable, const Spatial::ShapeList& list,
        const Math::Vector2& offset);
    // addRenderable of the bounding object's renderable, offered in its place
    // among the render list's entries, but only while the bounding object's
    // shapes meet the view: for a renderable that moves and keeps its bounds
    // covering what it draws (CustomSpriteRenderable::setBounds). Nothing
    // for an empty pointer or a dead renderable.
    void addListedRenderable(const std::shared_ptr<Render::RenderableBoundingObject>& bounds, bool keepRenderable);
    // The frame's visibility pass: every bounded renderable whose bounds meet
    // the registry's layer-0 object (all of them when it has none), widened
    // by the margin sprites are drawn within, is offered to the registry
    // (submitted when it reports itself visible), then every renderable of
    // the render list, listed ones only when their bounds were met, in the
    // order they were added. Bounding objects of dead renderables and
    // render-list entries of dead renderables are dropped on the way.
    void submitRenderables(Render::RenderLayerRegistry& registry);

private:
    // An object of a phase list: the reference that keeps it from dying
    // during its update, and the addresses the walk fetches ahead of it (the
    // object's memory may already be gone; fetching it ahead is harmless).
    struct PhaseEntry {
        std::weak_ptr<WorldObject> object;
        // The whole object, and its world-object part.
        const void* block;
        const WorldObject* part;
    };
    // In one block: a walk reads the entries in a row instead of chasing a
    // node per object, which for a big level is most of the walk.
    typedef std::vector<PhaseEntry> PhaseList;

    // Drops the bounds of a few listed renderables that have died, going
    // round them all over the frames: one that dies out of view is never
    // found by the visibility pass, and a level that keeps making and
    // destroying crates would otherwise pile up their bounds.
    void sweepListed();

    // Runs the phase's update of every live object of list, objects appended
    // during the walk included, then drops the entries of objects that have
    // died (unless an enclosing walk is still running).
    void walk(PhaseList& list, UpdatePhase phase, PhaseContext& context);

    // A renderable of the render list and its place in the list's order.
    struct ListedRenderable {
        std::uint64_t place;
        std::weak_ptr<Render::Renderable> renderable;
    };
    typedef Container::List<ListedRenderable> RenderList;

    // Members in this order so that destruction releases the markers, the
    // renderables, the render query, the debug drawer, the static body, the
    // physics world and the collision space, and only then the objects and
    // the phase lists: objects that die last find inert body wrappers and
    // no collision space, so nothing they release dangles.
    PhaseList phaseLists[UpdatePhaseCount];
    // The only strong references the world keeps.
    Container::Map<const WorldObject*, std::shared_ptr<WorldObject>> owners;
    Collision::CollisionManager collisionManager;
    Physics::PhysicsWorld physicsWorld;
    std::shared_ptr<Physics::PhysicsBody> staticBody;
    Physics::DebugDraw debugDraw;
    // The layer of renderables, intersecting, no filters.
    Collision::CollisionQuery renderQuery;
    // Renderables offered wherever they are, in insertion order.
    RenderList renderList;
    // The places in the render list's order of the renderables filed by
    // their bounds through addListedRenderable, by bounding object.
    Container::Map<const Render::RenderableBoundingObject*, std::uint64_t> listedPlaces;
    // The place of the next renderable of the render list.
    std::uint64_t nextListPlace;
    // Listed renderables added since the last sweep (sweepListed).
    std::size_t listedSinceSweep;
    // The listed renderables a visibility pass found, reused.
    std::vector<ListedRenderable> foundListed;
    // Where the sweep for listed renderables that died out of view goes on
    // (see sweepListed); null to start from the first.
    const Render::RenderableBoundingObject* sweepFrom;
    // Renderables kept alive on request.
    Container::Map<const Render::Renderable*, std::shared_ptr<Render::Renderable>> renderables;
    // The bounding objects of renderables, kept alive here.
    Container::Map<const Render::RenderableBoundingObject*, std::shared_ptr<Render::RenderableBoundingObject>>
        boundingObjects;
    std::uint32_t maxPasses;
    // Walks running now, nested ones included.
    std::uint32_t walkDepth;
    std::uint32_t stepCount;
    Timing::Time time;
    Container::Map<std::string, Math::Vector2> markers;
};

}  // namespace World
}  // namespace Project
