#pragma once

#include <cstdint>
#include <memory>

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"

namespace Project {
namespace Render {

// The drawing state every renderable carries: its colours, its depth, the
// layer it is drawn in, whether it is shown, and the blend factors the
// lighting pass sets before drawing it.
class RenderState {
public:
    // The layers the lighting pass draws: the lit things and the lights.
    // Level files name them ("render", "light"); a tile layer of any other
    // name is noPassLayer, drawn by no pass.
    enum Layer : int32_t { renderLayer = 0, lightLayer = 1, noPassLayer = 2 };

    // White colour pack, black glow colour, no override, depth 0, render
    // layer, visible, normal blending.
    RenderState();
    RenderState(const RenderState& other);
    RenderState& operator=(const RenderState& other);

    // A larger depth lies further back and is drawn earlier.
    double getDepth() const { return depth; }
    void setDepth(double value) { depth = value; }
    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }

    Layer getLayer() const { return layer; }
    // Lights add up, so the light layer switches to additive blending; going
    // back to the render layer leaves the blend factors as they are.
    void setLayer(Layer value);

    void setBlendFunc(int32_t source, int32_t destination);
    // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA.
    void setNormalBlend();
    // GL_SRC_ALPHA, GL_ONE.
    void setAdditiveBlend();
    int32_t getBlendSource() const { return blendSource; }
    int32_t getBlendDestination() const { return blendDestination; }

    const OpenGL::ColorPack& getColorPack() const { return colors; }
    OpenGL::ColorPack& getColorPack() { return colors; }
    void setColorPack(const OpenGL::ColorPack& pack) { colors = pack; }
    const OpenGL::Color& getGlowColor() const { return glowColor; }
    void setGlowColor(const OpenGL::Color& color) { glowColor = color; }
    // Opaque black: the thing emits no glow of its own.
    void resetGlowColor();

    // Replaces any earlier override; there is no way back to none.
    void setColorOverride(const OpenGL::Color& color);
    bool hasColorOverride() const { return colorOverride != nullptr; }
    // The override when there is one, else the colour pack's main colour.
    OpenGL::Color getEffectiveColor() const;

private:
    OpenGL::ColorPack colors;
    OpenGL::Color glowColor;
    std::unique_ptr<OpenGL::Color> colorOverride;  // none by default
    double depth;
    Layer layer;
    bool visible;
    int32_t blendSource;       // GL blend factor
    int32_t blendDestination;  // GL blend factor
};

}  // namespace Render
}  // namespace Project
