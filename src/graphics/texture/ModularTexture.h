#pragma once

#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

// A texture object whose drawn size comes from a natural size (the image's
// or the rendered text's, given by the subclass) unless a width or height
// is forced. Forcing one side with keep-aspect set scales the other side
// with it.
class ModularTexture : public TextureObject {
public:
    // Keep-aspect on, nothing forced, no flips.
    ModularTexture();

    // The forced width when set; else natural width / natural height *
    // forced height when the height is forced and keep-aspect is on (and
    // the natural height is not 0); else the natural width. getHeight
    // likewise.
    double getWidth() const override;
    double getHeight() const override;
    bool isFlippedX() const override { return flipX; }
    bool isFlippedY() const override { return flipY; }

    virtual double getNaturalWidth() const = 0;
    virtual double getNaturalHeight() const = 0;

    void setForcedWidth(double width);
    void setForcedHeight(double height);
    bool isForceWidth() const { return forceWidth; }
    bool isForceHeight() const { return forceHeight; }
    void setKeepAspect(bool keep) { keepAspect = keep; }
    bool isKeepAspect() const { return keepAspect; }
    void setFlipX(bool flip) { flipX = flip; }
    void setFlipY(bool flip) { flipY = flip; }

private:
    bool keepAspect;
    bool forceWidth;
    bool forceHeight;
    double forcedWidth;
    double forcedHeight;
    bool flipX;
    bool flipY;
};

}  // namespace Texture
}  // namespace Project
