#pragma once

#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/PoseSlotItem.h"
#include "graphics/opengl/LightingColors.h"
#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace OpenGL {
class ColorApplier;
}  // namespace OpenGL
namespace Texture {
class BaseTextureBinder;
}  // namespace Texture

namespace TWRender {

// The thin additive line that shows where the player aims, from start to end
// in world units. The player's animation state owns one for the zapper and
// for weapons without a sight of their own, hangs it at the pose slot
// "laserSight" and places it every frame; as a slot item it ignores the
// node's placement, since its points are already in the world.
class LaserSightRenderable : public Render::BaseRenderable, public Animation::PoseSlotItem {
public:
    // Enabled, zero points, opaque white, width 1 pixel.
    LaserSightRenderable();
    ~LaserSightRenderable() override;

    void render(Render::RenderingInterface& renderer) override;
    void draw(const Animation::PoseSlotDrawInfo& info) const override;
    // Nothing while disabled. Additive blending and the line width last only
    // for the call; the colour and lighting colours go through the applier and
    // the textures are unbound when those are given.
    void draw(OpenGL::ColorApplier* applier, Texture::BaseTextureBinder* binder) const;

    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    void setStart(const Math::Vector2& point) { start = point; }
    void setEnd(const Math::Vector2& point) { end = point; }
    const Math::Vector2& getStart() const { return start; }
    const Math::Vector2& getEnd() const { return end; }
    void setColor(const OpenGL::Color& value) { color = value; }
    const OpenGL::Color& getColor() const { return color; }
    OpenGL::LightingColors& getLightingColors() { return lightingColors; }
    const OpenGL::LightingColors& getLightingColors() const { return lightingColors; }
    void setLineWidth(float pixels) { lineWidth = pixels; }
    float getLineWidth() const { return lineWidth; }

protected:
    // One segment from start to end; sights that compute their own path
    // draw it here instead.
    virtual void drawGeometry() const;

private:
    bool enabled;
    Math::Vector2 start;
    Math::Vector2 end;
    OpenGL::Color color;
    OpenGL::LightingColors lightingColors;
    float lineWidth;
};

}  // namespace TWRender
}  // namespace Project
