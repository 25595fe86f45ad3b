/*
 * Draws all particles of one point type in a single GL_POINTS batch. Textures are unbound and the
 * point size and lighting colours are set once; per particle, only the faded colour and the vertex
 * change.
 */
#include "graphics/particle/PointParticleType.h"

#include <GL/glew.h>

#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/FadedColorPack.h"
#include "graphics/particle/ParticleObject.h"
#include "graphics/texture/BaseTextureBinder.h"

namespace Project {
namespace Particle {

PointParticleType::PointParticleType(const std::string& name)
    : BaseParticleType(name), pointSize(1.0f), colors(), lighting() {}

void PointParticleType::render(OpenGL::ColorApplier& colorApplier, Texture::BaseTextureBinder& binder,
                               const Timing::Time& now, Iterator::Iterator<ParticleObject> particles) {
    binder.unbind();
    GLfloat previousSize = 1.0f;
    // The GL point size is shared state, so it is saved here and put back after glEnd, because
    // glPointSize may not be called between glBegin and glEnd.
    glGetFloatv(GL_POINT_SIZE, &previousSize);
    glPointSize(pointSize);
    colorApplier.applyLightingColors(lighting);
    glBegin(GL_POINTS);
    while (particles.hasNext()) {
        ParticleObject& object = particles.next();
        if (!object.getParticle()) continue;
        colorApplier.applyColorPack(fadedColorPack(colors, alphaAt(object.getAgeFraction(now))));
        OpenGL::glVertexVector(object.getParticle()->getPosition());
    }
    glEnd();
    glPointSize(previousSize);
}

}  // namespace Particle
}  // namespace Project
