#pragma once

#include <memory>

#include "geometry/collision/ListCollisionObject.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial
}  // namespace Project

namespace Project {
namespace Render {

class Renderable;

// The shapes that stand for a renderable in the world's collision space, so
// that the world finds the renderables in view with one query instead of
// testing each. It refers to its renderable weakly: a bounding object whose
// renderable has gone is dropped by the world's next visibility pass.
class RenderableBoundingObject : public Collision::ListCollisionObject {
public:
    // No shapes yet; filed on the layer of renderables.
    explicit RenderableBoundingObject(const std::weak_ptr<Renderable>& renderable);
    ~RenderableBoundingObject() override;

    std::weak_ptr<Renderable> getRenderable() const { return renderable; }

    // For a renderable that moves: its one shape becomes a box holding box
    // with some room to spare, so that small moves (a crate rocking, a body
    // settling) refile nothing; nothing when the box it has already holds
    // box. A box with a side that is not a number leaves the shape as it is.
    void cover(const Spatial::AlignedBox2D& box);

private:
    std::weak_ptr<Renderable> renderable;
    // The shape cover filed, if any.
    std::shared_ptr<Spatial::AlignedBox2D> covering;
};

}  // namespace Render
}  // namespace Project
