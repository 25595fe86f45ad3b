#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/ColorPack.h"
#include "graphics/opengl/OpenGLObject.h"
#include "graphics/particle/BaseParticleType.h"
#include "graphics/particle/TransformableParticleType.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace Particle {

// Particles drawn as one sprite each out of an array of sprites (smoke
// puffs, sparks, gas), placed with a per-particle transform that can grow
// and spin. Every sprite is compiled into a GL display list once; the lists
// are rebuilt when the GL context is.
class SpriteArrayParticleType : public BaseParticleType,
                                public TransformableParticleType,
                                public OpenGL::OpenGLObject {
public:
    typedef Container::Vector<std::shared_ptr<const Texture::Sprite>> SpriteList;

    // No sprites, no display lists, white colours.
    explicit SpriteArrayParticleType(const std::string& name);
    ~SpriteArrayParticleType() override;

    // Keeps its own list of the same sprites and compiles them.
    void setSprites(const SpriteList& list);
    const std::shared_ptr<SpriteList>& getSprites() const { return sprites; }
    uint32_t getSpriteCount() const { return sprites ? sprites->size() : 0; }

    OpenGL::ColorPack& getColorPack() { return colors; }
    const OpenGL::ColorPack& getColorPack() const { return colors; }

    // 0 without sprites, else a random index into the sprites.
    int32_t randomFrameIndex() const;

    // Each particle at its position with its own transform, as its frame's
    // sprite, with the colour pack faded by its age. A particle of another
    // class than SpriteArrayParticle shows sprite 0 untransformed. A sprite
    // is bound only when the frame differs from the previous particle's.
    void render(OpenGL::ColorApplier& colorApplier, Texture::BaseTextureBinder& binder, const Timing::Time& now,
                Iterator::Iterator<ParticleObject> particles) override;

    void releaseGLResources() override;
    void recreateGLResources() override;

private:
    void buildDisplayLists();
    void deleteDisplayLists();

    std::shared_ptr<SpriteList> sprites;
    Container::Vector<uint32_t> displayLists;  // GL names, one per sprite; 0 where none was made
    OpenGL::ColorPack colors;
};

}  // namespace Particle
}  // namespace Project
