#include "graphics/texture/ModularTexture.h"

namespace Project {
namespace Texture {

ModularTexture::ModularTexture()
    : keepAspect(true),
      forceWidth(false),
      forceHeight(false),
      forcedWidth(0),
      forcedHeight(0),
      flipX(false),
      flipY(false) {}

double ModularTexture::getWidth() const {
    if (forceWidth) return forcedWidth;
    // Without a natural height there is no aspect to keep (a pack whose
    // colour image is missing); the natural width stands.
    if (forceHeight && keepAspect && getNaturalHeight() != 0) {
        return getNaturalWidth() / getNaturalHeight() * forcedHeight;
    }
    return getNaturalWidth();
}

double ModularTexture::getHeight() const {
    if (forceHeight) return forcedHeight;
    if (forceWidth && keepAspect && getNaturalWidth() != 0) {
        return getNaturalHeight() / getNaturalWidth() * forcedWidth;
    }
    return getNaturalHeight();
}

void ModularTexture::setForcedWidth(double width) {
    forceWidth = true;
    forcedWidth = width;
}

void ModularTexture::setForcedHeight(double height) {
    forceHeight = true;
    forcedHeight = height;
}

}  // namespace Texture
}  // namespace Project
