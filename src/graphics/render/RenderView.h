#pragma once

#include <cstdint>

#include "foundation/math/Color.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/Viewport.h"

namespace Project {
namespace Render {

class RenderLayerRegistry;

// What one lighting pass draws and how: the registry, the screen viewport
// and camera, the ambient light and the specular tint of the frame. A
// margin widens the view on every side for the light buffer, so that lights
// just outside the screen still light what is on it; the expanded viewport
// and camera are kept up to date with it.
//
// The owner (the game loop) keeps the registry, viewport and camera alive
// for as long as the view refers to them.
class RenderView {
public:
    // Nothing set; the expanded viewport 800 x 600 at (0, 0), a default
    // expanded camera, white specular tint, opaque black ambient light, no
    // margin.
    RenderView();

    // Registry, camera and viewport are all set.
    bool isComplete() const;

    RenderLayerRegistry* getRegistry() const { return registry; }
    void setRegistry(RenderLayerRegistry* value) { registry = value; }

    const OpenGL::Viewport* getViewport() const { return viewport; }
    // Also recomputes the expanded viewport when one is given.
    void setViewport(const OpenGL::Viewport* value);
    const OpenGL::Camera2D* getCamera() const { return camera; }
    // Also recomputes the expanded camera when one is given.
    void setCamera(const OpenGL::Camera2D* value);

    // The viewport itself while there is none or no margin, else its
    // expanded copy, taken afresh: the camera moves and the window resizes
    // after they were handed over.
    const OpenGL::Viewport* getEffectiveViewport() const;
    const OpenGL::Camera2D* getEffectiveCamera() const;

    const OpenGL::Color& getSpecularTint() const { return specularTint; }
    void setSpecularTint(const OpenGL::Color& color) { specularTint = color; }
    const OpenGL::Color& getAmbientLight() const { return ambientLight; }
    void setAmbientLight(const OpenGL::Color& color) { ambientLight = color; }

    int32_t getMarginX() const { return marginX; }
    int32_t getMarginY() const { return marginY; }
    // In pixels for the viewport and in world units for the camera, like the
    // rest of the game where one is the other. Recomputes both expansions.
    void setMargin(int32_t x, int32_t y);

private:
    bool hasMargin() const { return marginX != 0 || marginY != 0; }
    void updateExpansions() const;

    RenderLayerRegistry* registry;     // not owned
    const OpenGL::Viewport* viewport;  // not owned
    mutable OpenGL::Viewport expandedViewport;
    const OpenGL::Camera2D* camera;  // not owned
    mutable OpenGL::Camera2D expandedCamera;
    OpenGL::Color specularTint;
    OpenGL::Color ambientLight;
    int32_t marginX;
    int32_t marginY;
};

}  // namespace Render
}  // namespace Project
