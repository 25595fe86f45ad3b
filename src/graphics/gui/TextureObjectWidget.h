#pragma once

#include <memory>
#include <string>

#include "graphics/gui/ClickableWidget.h"

namespace Project {
namespace Texture {
class TextureObject;
}  // namespace Texture

namespace GUI {

// A clickable widget showing one texture (a picture, a level preview), at
// its natural size, fitted inside its area, or filling its area.
class TextureObjectWidget : public ClickableWidget {
public:
    enum ScaleMode {
        scaleNatural = 0,  // the texture's own size
        scaleFit = 1,      // as large as fits, keeping the aspect ratio
        scaleFill = 2      // the whole area, cropping the texture's middle; also any other value
    };

    // No texture, scale mode fit.
    TextureObjectWidget(const std::string& name, GUIPageHost* host);
    ~TextureObjectWidget() override;

    void setTextureObject(const std::shared_ptr<Texture::TextureObject>& texture);
    const std::shared_ptr<Texture::TextureObject>& getTextureObject() const { return texture; }
    void setScaleMode(int mode) { scaleMode = mode; }
    int getScaleMode() const { return scaleMode; }

    // A picture of width by height made as large as fits the area with its
    // proportions kept, centred in it, as the fit mode places its texture;
    // an empty box at the area's centre for a picture of no width or height.
    static Spatial::AlignedBox2D fitted(const Spatial::AlignedBox2D& area, double width, double height);

    // Natural and fit leave the widget box as it was while there is no
    // texture; a texture of no width or height fits as an empty box at the
    // area's centre.
    void placeChildren() override;
    // One opaque white textured quad over the widget box; nothing without a
    // texture or for a box of no width or height. A texture loads on its
    // first bind and may only know its size then: when its size differs
    // from the one the widget was placed for, the widget is placed again.
    void render() override;

private:
    std::shared_ptr<Texture::TextureObject> texture;
    int scaleMode;
    // The texture's size at the last placement.
    double placedWidth, placedHeight;
};

}  // namespace GUI
}  // namespace Project
