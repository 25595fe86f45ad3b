/*
 * Holds the pointers one lighting pass needs and derives copies of the viewport and camera widened
 * by the margin. The copies are recomputed whenever a viewport, camera or margin is set, and again
 * on each effective read.
 */
#include "graphics/render/RenderView.h"

namespace Project {
namespace Render {

RenderView::RenderView()
    : registry(nullptr),
      viewport(nullptr),
      expandedViewport(0, 0, 800, 600),
      camera(nullptr),
      expandedCamera(),
      specularTint(),
      ambientLight(OpenGL::Color::black, 1.0f),
      marginX(0),
      marginY(0) {}

bool RenderView::isComplete() const { return registry && camera && viewport; }

void RenderView::setViewport(const OpenGL::Viewport* value) {
    viewport = value;
    updateExpansions();
}

void RenderView::setCamera(const OpenGL::Camera2D* value) {
    camera = value;
    updateExpansions();
}

void RenderView::setMargin(int32_t x, int32_t y) {
    marginX = x;
    marginY = y;
    updateExpansions();
}

void RenderView::updateExpansions() const {
    // Each expansion is skipped while its source is null, so the old copy stays until a source is
    // set.
    if (viewport) expandedViewport = viewport->expanded(marginX, marginY);
    if (camera) expandedCamera = camera->expandedCopy(Math::Vector2(marginX, marginY));
}

const OpenGL::Viewport* RenderView::getEffectiveViewport() const {
    // With a zero margin on both axes, the given pointer itself is returned, even when it is null.
    if (!viewport || !hasMargin()) return viewport;
    expandedViewport = viewport->expanded(marginX, marginY);
    return &expandedViewport;
}

const OpenGL::Camera2D* RenderView::getEffectiveCamera() const {
    if (!camera || !hasMargin()) return camera;
    expandedCamera = camera->expandedCopy(Math::Vector2(marginX, marginY));
    return &expandedCamera;
}

}  // namespace Render
}  // namespace Project
