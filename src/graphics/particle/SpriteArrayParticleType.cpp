/*
 * Holds a type's sprite list, compiles each sprite into a GL display list drawn at the origin, and
 * renders each particle by setting up the matrix and then calling the list for its frame.
 * setSprites and recreateGLResources rebuild the lists; releaseGLResources and the destructor
 * delete them.
 */
#include "graphics/particle/SpriteArrayParticleType.h"

#include <GL/glew.h>

#include <typeinfo>

#include "foundation/math/RandomGenerator.h"
#include "foundation/timing/Time.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/particle/FadedColorPack.h"
#include "graphics/particle/ParticleObject.h"
#include "graphics/particle/SpriteArrayParticle.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"

namespace Project {
namespace Particle {

SpriteArrayParticleType::SpriteArrayParticleType(const std::string& name)
    : BaseParticleType(name), TransformableParticleType(), OpenGL::OpenGLObject(), sprites(), displayLists(), colors() {}

SpriteArrayParticleType::~SpriteArrayParticleType() { deleteDisplayLists(); }

void SpriteArrayParticleType::setSprites(const SpriteList& list) {
    // A copy, so later changes to the caller's list neither alter the sprites nor leave the
    // display lists out of step.
    sprites = std::make_shared<SpriteList>(list);
    buildDisplayLists();
}

int32_t SpriteArrayParticleType::randomFrameIndex() const {
    uint32_t count = getSpriteCount();
    if (count == 0) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(Math::randomDraw()) % count);
}

void SpriteArrayParticleType::buildDisplayLists() {
    deleteDisplayLists();
    uint32_t count = getSpriteCount();
    if (count == 0) return;
    displayLists.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::shared_ptr<const Texture::Sprite>& sprite = sprites->get(i);
        if (!sprite) continue;
        GLuint name = glGenLists(1);
        displayLists.set(i, name);
        // glGenLists returns 0 when it fails; that 0 is stored so render skips this sprite.
        if (name == 0) continue;
        glNewList(name, GL_COMPILE);
        // Drawn at (0, 0): render places each particle with the matrix stack, so one list serves
        // every particle with this frame.
        Texture::SpriteInstance().draw(*sprite, Math::Vector2());
        glEndList();
    }
}

void SpriteArrayParticleType::deleteDisplayLists() {
    for (uint32_t i = 0; i < displayLists.size(); ++i) {
        if (displayLists.get(i) != 0) glDeleteLists(displayLists.get(i), 1);
    }
    // Cleared so a second call, such as the destructor after releaseGLResources, deletes nothing
    // twice.
    displayLists.clear();
}

void SpriteArrayParticleType::releaseGLResources() { deleteDisplayLists(); }

void SpriteArrayParticleType::recreateGLResources() { buildDisplayLists(); }

void SpriteArrayParticleType::render(OpenGL::ColorApplier& colorApplier, Texture::BaseTextureBinder& binder,
                                     const Timing::Time& now, Iterator::Iterator<ParticleObject> particles) {
    const uint32_t count = getSpriteCount();
    if (count == 0) return;
    // count is never a valid index, so the first particle always binds its sprite; after that, a
    // run of particles with the same frame binds only once.
    uint32_t boundIndex = count;  // nothing bound yet
    while (particles.hasNext()) {
        ParticleObject& object = particles.next();
        const BaseParticle* particle = object.getParticle().get();
        if (!particle) continue;
        int32_t frame = 0;
        const Math::Transform2D* transform = nullptr;
        // typeid compares exact dynamic classes, so a class derived from SpriteArrayParticle also
        // falls back to sprite 0 without a transform.
        if (typeid(*particle) == typeid(SpriteArrayParticle)) {
            const SpriteArrayParticle& spriteParticle = static_cast<const SpriteArrayParticle&>(*particle);
            frame = spriteParticle.getFrameIndex();
            transform = &spriteParticle.getTransform();
        }
        glPushMatrix();
        OpenGL::glTranslateVector(particle->getPosition());
        if (transform) OpenGL::applyTransform(*transform);
        const uint32_t index = static_cast<uint32_t>(Timing::nonNegativeModulo(frame, static_cast<int32_t>(count)));
        if (index != boundIndex) {
            binder.bindSpriteWeak(sprites->get(index));
            boundIndex = index;
        }
        colorApplier.applyColorPack(fadedColorPack(colors, alphaAt(object.getAgeFraction(now))));
        // After releaseGLResources the sprites remain but the lists are gone; this check draws
        // nothing for the particle until the lists are rebuilt.
        if (index < displayLists.size() && displayLists.get(index) != 0) glCallList(displayLists.get(index));
        glPopMatrix();
    }
}

}  // namespace Particle
}  // namespace Project
