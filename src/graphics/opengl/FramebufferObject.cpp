/*
 * Manages one framebuffer object and the textures attached to its four attachment points. create
 * and destroy own the framebuffer name. attachTexture allocates an empty texture of the stored
 * width and height and attaches it, and setSize repeats attachTexture for each filled slot with
 * the format and parameters kept in that slot. releaseGLResources records which names existed
 * before destroying them, and recreateGLResources regenerates the framebuffer and reattaches the
 * recorded slots. Every error check relies on the error flags being cleared just before the GL
 * step it tests.
 */
#include "graphics/opengl/FramebufferObject.h"

#include <GL/glew.h>

#include "graphics/opengl/GLFunctions.h"

namespace Project {
namespace OpenGL {

namespace {

// Indexed by slot number, so this order defines what each slot means and must keep slotCount
// entries.
const GLenum attachmentPoints[FramebufferObject::slotCount] = {
    GL_COLOR_ATTACHMENT0_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_DEPTH_STENCIL_ATTACHMENT};

// The data type that goes with a pixel format for an empty allocation:
// packed depth-stencil textures take no other type.
GLenum pixelTypeForFormat(GLenum format) {
    return format == GL_DEPTH_STENCIL ? GL_UNSIGNED_INT_24_8 : GL_UNSIGNED_BYTE;
}

}  // namespace

FramebufferObject::Slot::Slot() : texture(0), internalFormat(GL_RGB), parameters(), hadTexture(false) {}

FramebufferObject::FramebufferObject() : framebuffer(0), width(800), height(600), hadFramebuffer(false) {}

FramebufferObject::~FramebufferObject() { destroy(); }

void FramebufferObject::create() {
    // On a second call this drops the old framebuffer and its textures instead of leaking them,
    // and also zeroes the size. On the first call destroy returns early, so the 800 x 600 default
    // survives.
    destroy();
    GLuint name = 0;
    glGenFramebuffersEXT(1, &name);
    framebuffer = name;
}

void FramebufferObject::destroy() {
    // With nothing to destroy, the size is left untouched.
    if (framebuffer == 0) return;
    GLuint name = framebuffer;
    glDeleteFramebuffersEXT(1, &name);
    framebuffer = 0;
    width = 0;
    height = 0;
    // Slots keep their internalFormat and parameters, so they can be attached again later.
    for (int slot = 0; slot < slotCount; ++slot) deleteTexture(slot);
}

bool FramebufferObject::hasTexture(int slot) const { return isValidSlot(slot) && slots[slot].texture != 0; }

uint32_t FramebufferObject::getTextureName(int slot) const { return isValidSlot(slot) ? slots[slot].texture : 0; }

bool FramebufferObject::attachTexture(int slot, uint32_t internalFormat, const TextureParameters& parameters) {
    if (framebuffer == 0 || !isValidSlot(slot)) return false;
    Slot& target = slots[slot];
    // deleteTexture clears only the texture name, so a format and parameters passed in from this
    // same slot (as setSize and recreateGLResources do) are still intact here.
    deleteTexture(slot);
    GLuint name = 0;
    glGenTextures(1, &name);
    // A zero name means generation failed; the slot is already empty at this point.
    if (name == 0) return false;
    target.texture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    // The parameters are set while the new texture is bound, before its storage exists.
    parameters.apply(GL_TEXTURE_2D);
    target.internalFormat = internalFormat;
    target.parameters = parameters;

    // Stale flags from earlier calls are cleared so the check below reports only this allocation.
    clearGLErrors();
    // Null data only allocates storage at width x height; after a rebuild this can be 0 x 0.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, internalFormat,
                 pixelTypeForFormat(internalFormat), nullptr);
    // bind clears and checks errors itself; the attachment happens only when both allocation and
    // binding succeeded.
    if (glGetError() == GL_NO_ERROR && bind(GL_FRAMEBUFFER_EXT)) {
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, attachmentPoints[slot], GL_TEXTURE_2D, name, 0);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        // A second check covers the attachment call; on failure the texture is deleted so the slot
        // reads empty.
        if (glGetError() == GL_NO_ERROR) return true;
        deleteTexture(slot);
        return false;
    }
    // The failure path unbinds the same targets as success, so callers see the same bindings
    // either way.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    deleteTexture(slot);
    return false;
}

void FramebufferObject::deleteTexture(int slot) {
    if (!isValidSlot(slot) || slots[slot].texture == 0) return;
    GLuint name = slots[slot].texture;
    glDeleteTextures(1, &name);
    slots[slot].texture = 0;
}

bool FramebufferObject::bind(uint32_t target) {
    // Cleared first so the result reflects only this bind.
    clearGLErrors();
    glBindFramebufferEXT(target, framebuffer);
    return glGetError() == GL_NO_ERROR;
}

// getTextureName gives 0 for an empty or out-of-range slot, which unbinds the target.
void FramebufferObject::bindTexture(int slot, uint32_t target) const { glBindTexture(target, getTextureName(slot)); }

void FramebufferObject::setSize(int32_t newWidth, int32_t newHeight) {
    // For example, setSize(800, 600) on a fresh object returns here and leaves the slots alone.
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    for (int slot = 0; slot < slotCount; ++slot) {
        // Only filled slots are rebuilt. Each reallocation discards the old contents, and a slot
        // whose reallocation fails ends up empty.
        if (slots[slot].texture != 0) attachTexture(slot, slots[slot].internalFormat, slots[slot].parameters);
    }
}

void FramebufferObject::setSizeFromViewport(const Viewport& viewport) {
    setSize(viewport.getWidth(), viewport.getHeight());
}

void FramebufferObject::releaseGLResources() {
    // Recorded before destroy, because destroy zeroes the names these flags are read from.
    hadFramebuffer = framebuffer != 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        // A slot counts only when the framebuffer existed too, since only then can it be
        // reattached.
        slots[slot].hadTexture = hadFramebuffer && slots[slot].texture != 0;
    }
    destroy();
}

void FramebufferObject::recreateGLResources() {
    if (!hadFramebuffer) return;
    // create discards anything built since the release. The size is 0 x 0 here, so the slots come
    // back at that size.
    create();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slots[slot].hadTexture) attachTexture(slot, slots[slot].internalFormat, slots[slot].parameters);
    }
}

}  // namespace OpenGL
}  // namespace Project
