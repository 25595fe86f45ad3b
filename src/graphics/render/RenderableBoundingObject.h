#pragma once

#include <memory>

#include "geometry/collision/ListCollisionObject.h"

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

private:
    std::weak_ptr<Renderable> renderable;
};

}  // namespace Render
}  // namespace Project
