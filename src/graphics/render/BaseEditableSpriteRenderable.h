#pragma once

#include "foundation/math/ColorPack.h"
#include "graphics/render/BaseSpriteRenderable.h"

namespace Project {
namespace Render {

// A sprite renderable with a colour pack its owners edit (both colours
// white at first); drawing itself does not read it.
class BaseEditableSpriteRenderable : public BaseSpriteRenderable {
public:
    BaseEditableSpriteRenderable();
    ~BaseEditableSpriteRenderable() override;

    OpenGL::ColorPack& getColorPack() { return colors; }
    const OpenGL::ColorPack& getColorPack() const { return colors; }

private:
    OpenGL::ColorPack colors;
};

}  // namespace Render
}  // namespace Project
