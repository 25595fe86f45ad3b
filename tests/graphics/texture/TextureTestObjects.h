#pragma once

// Texture objects of a fixed size, without GL, for the size and layout
// tests of the texture folder.

#include "graphics/texture/ModularTexture.h"

namespace TextureTest {

class FixedModularTexture : public Project::Texture::ModularTexture {
public:
    FixedModularTexture(double width, double height) : naturalWidth(width), naturalHeight(height) {}

    double getNaturalWidth() const override { return naturalWidth; }
    double getNaturalHeight() const override { return naturalHeight; }
    bool isLoaded() const override { return true; }
    bool bind(uint32_t) override { return true; }

private:
    double naturalWidth;
    double naturalHeight;
};

}  // namespace TextureTest
