/*
 * Default laser target: a hit leaves next untouched and ends the beam.
 */
#include "object/laser/LaserTarget.h"

namespace Project {
namespace TWObject {

LaserTarget::~LaserTarget() {}

bool LaserTarget::laserHit(const Physics::RayCastHit&, const LaserRay&, LaserRay&) { return false; }

}  // namespace TWObject
}  // namespace Project
