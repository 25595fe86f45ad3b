#pragma once

#include <memory>
#include <string>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Collision {
class CollisionManager;
}  // namespace Collision

namespace TWObject {

class ActivatorCollisionObject;

// Something the player works with the activate action: a switch, a prop to
// pick up, a weapon stand. It owns an activation area on collision layer 0
// of the world's collision manager; the player's control looks for areas
// near the player, keeps a weak reference to the nearest activator that may
// be activated and is in sight, and activates it when asked.
class Activator {
public:
    Activator();
    Activator(const Activator&) = delete;
    Activator& operator=(const Activator&) = delete;
    // Leaves the area without an activator, so a query that still finds the
    // area refuses it.
    virtual ~Activator();

    // An offset from the activation area's position: where the player's
    // line of sight must reach and the prompt shows.
    virtual Math::Vector2 getActivationPoint() const;
    virtual bool canActivate() const;
    virtual void activate() = 0;
    // The text the interface shows next to the activator; empty for none.
    virtual std::string getPrompt() const;

    // Takes the area and moves it to layer 0. Nothing for an empty area or
    // one that already serves an activator (its first owner keeps it); a
    // previous area of this activator is released.
    void setCollisionObject(const std::shared_ptr<ActivatorCollisionObject>& area);
    // Files the area, when there is one, with the manager.
    void registerCollisionObject(Collision::CollisionManager& manager);
    std::shared_ptr<ActivatorCollisionObject> getCollisionObject() const { return activationArea; }

    // Set by the owner once it is shared, so the player can keep a weak
    // reference to it.
    void setSelfReference(const std::weak_ptr<Activator>& self) { selfReference = self; }
    std::weak_ptr<Activator> getSelfReference() const { return selfReference; }

private:
    std::shared_ptr<ActivatorCollisionObject> activationArea;
    std::weak_ptr<Activator> selfReference;
};

}  // namespace TWObject
}  // namespace Project
