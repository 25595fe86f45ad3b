#pragma once

#include "graphics/opengl/ColorApplier.h"

namespace Project {
namespace OpenGL {

// Tints everything it applies by one colour (opaque white by default, which
// changes nothing): the text widget draws its text through one to fade or
// colour the whole text at once.
class MultiplicativeColorApplier : public ColorApplier {
public:
    MultiplicativeColorApplier();
    explicit MultiplicativeColorApplier(const Color& tint);

    const Color& getColor() const { return tint; }
    void setColor(const Color& color) { tint = color; }

    // The GL colour becomes color times the tint.
    void applyColor(const Color& color) override;

private:
    Color tint;
};

}  // namespace OpenGL
}  // namespace Project
