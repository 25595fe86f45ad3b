/*
 * Both constructors set the relation to Intersects; the default one selects no layers, so its
 * queries do nothing.
 */
#include "geometry/collision/CollisionQuery.h"

namespace Project {
namespace Collision {

CollisionQuery::CollisionQuery() : layers(0), relation(Spatial::Intersects) {}

CollisionQuery::CollisionQuery(LayerSet layers) : layers(layers), relation(Spatial::Intersects) {}

}  // namespace Collision
}  // namespace Project
