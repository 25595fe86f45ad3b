/*
 * Starts the area with no activator and no layers; the Activator that takes it sets both.
 */
#include "object/ActivatorCollisionObject.h"

namespace Project {
namespace TWObject {

ActivatorCollisionObject::ActivatorCollisionObject() : Collision::ListCollisionObject(0), activator(nullptr) {}

ActivatorCollisionObject::~ActivatorCollisionObject() {}

}  // namespace TWObject
}  // namespace Project
