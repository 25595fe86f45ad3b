/*
 * Ties an activator to one collision area that marks where it can be used. setCollisionObject
 * binds the area in both directions and adds the activation layer to it. registerCollisionObject
 * hands the area to a collision manager. The destructor unbinds the area so that it does not keep
 * a pointer to a destroyed activator.
 */
#include "object/Activator.h"

#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "object/ActivatorCollisionObject.h"

namespace Project {
namespace TWObject {

Activator::Activator() {}

Activator::~Activator() {
    // The back-pointer is cleared only when the area still names this activator.
    if (activationArea && activationArea->getActivator() == this) activationArea->setActivator(nullptr);
}

Math::Vector2 Activator::getActivationPoint() const { return Math::Vector2(); }

bool Activator::canActivate() const { return true; }

std::string Activator::getPrompt() const { return std::string(); }

void Activator::setCollisionObject(const std::shared_ptr<ActivatorCollisionObject>& area) {
    // Null areas and areas already bound to any activator, this one included, are refused and
    // leave the current binding unchanged.
    if (!area || area->getActivator()) return;
    // The previous area is detached before the new one replaces it.
    if (activationArea) activationArea->setActivator(nullptr);
    activationArea = area;
    // The activation layer is added to the area's existing layers instead of replacing them.
    area->setLayers(area->getLayers() | Collision::layerSetOf(Collision::ActivationLayer));
    area->setActivator(this);
}

void Activator::registerCollisionObject(Collision::CollisionManager& manager) {
    // Nothing is registered until setCollisionObject has bound an area.
    if (activationArea) manager.addObject(activationArea);
}

}  // namespace TWObject
}  // namespace Project
