/*
 * Appends each point of the iterator through appendVertex, ignoring its result, so a refused point
 * is skipped and the rest are still appended.
 */
#include "geometry/spatial/VertexMutable.h"

namespace Project {
namespace Spatial {

void VertexMutable::appendVertices(Iterator::Iterator<Math::Vector2> points) {
    while (points.hasNext()) appendVertex(points.next());
}

}  // namespace Spatial
}  // namespace Project
