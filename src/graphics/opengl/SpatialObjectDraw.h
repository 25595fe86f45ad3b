#pragma once

#include <memory>

#include "foundation/misc/ConstWeakOperator.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace OpenGL {

// Draws every live shape a spatial container hands it (drawSpatialObject),
// filled or outlined; expired references are skipped. Debug drawing passes
// it to a container's forEach.
class SpatialObjectDraw : public Misc::ConstWeakOperator<Spatial::SpatialObject2D> {
public:
    explicit SpatialObjectDraw(bool filled);

    void applyConst(std::weak_ptr<const Spatial::SpatialObject2D> shape) override;
    bool isFilled() const { return filled; }

private:
    bool filled;
};

}  // namespace OpenGL
}  // namespace Project
