#pragma once

#include "geometry/collision/ListCollisionObject.h"

namespace Project {
namespace TWObject {

class Activator;

// The area in which the player can activate an activator; it leads a query
// that finds it back to its activator.
class ActivatorCollisionObject : public Collision::ListCollisionObject {
public:
    // No layers and no activator; the activator that takes the area puts it
    // on the activation layer.
    ActivatorCollisionObject();
    ~ActivatorCollisionObject() override;

    // Not owned: the activator clears it when it dies.
    Activator* getActivator() const { return activator; }
    void setActivator(Activator* value) { activator = value; }

private:
    Activator* activator;
};

}  // namespace TWObject
}  // namespace Project
