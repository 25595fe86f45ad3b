#pragma once

#include <string>

#include "foundation/math/ColorPack.h"
#include "graphics/opengl/LightingColors.h"
#include "graphics/particle/BaseParticleType.h"

namespace Project {
namespace Particle {

// Particles drawn as GL points of one size in one colour pack (embers).
class PointParticleType : public BaseParticleType {
public:
    // Point size 1, white colours, black lighting colours.
    explicit PointParticleType(const std::string& name);

    // Unbinds textures and draws one GL point per particle, each with the
    // colour pack faded by its age. The GL point size is left as found.
    void render(OpenGL::ColorApplier& colorApplier, Texture::BaseTextureBinder& binder, const Timing::Time& now,
                Iterator::Iterator<ParticleObject> particles) override;

    float getPointSize() const { return pointSize; }
    void setPointSize(float size) { pointSize = size; }
    OpenGL::ColorPack& getColorPack() { return colors; }
    const OpenGL::ColorPack& getColorPack() const { return colors; }
    OpenGL::LightingColors& getLightingColors() { return lighting; }
    const OpenGL::LightingColors& getLightingColors() const { return lighting; }

private:
    float pointSize;
    OpenGL::ColorPack colors;
    OpenGL::LightingColors lighting;
};

}  // namespace Particle
}  // namespace Project
