#pragma once

#include <cstdint>

#include "graphics/opengl/OpenGLObject.h"
#include "graphics/opengl/TextureParameters.h"
#include "graphics/opengl/Viewport.h"

namespace Project {
namespace OpenGL {

// An off-screen render target (GL_EXT_framebuffer_object) with up to four
// textures attached, one per slot: 0 colour attachment 0, 1 depth, 2
// stencil, 3 combined depth-stencil. Every attached texture has the
// framebuffer's current size; setSize reallocates them when it changes.
//
// Across a context rebuild it remembers whether it existed and which slots
// held textures, and rebuilds those at size 0 x 0; the owner's next setSize
// gives them their real size again.
class FramebufferObject : public OpenGLObject {
public:
    enum { slotCount = 4 };

    // No framebuffer yet; size 800 x 600.
    FramebufferObject();
    ~FramebufferObject() override;

    // Destroys what exists, then generates a framebuffer name.
    void create();
    // With a framebuffer: deletes it and every slot's texture, and sets the
    // size to 0 x 0. Without one: nothing.
    void destroy();
    bool hasFramebuffer() const { return framebuffer != 0; }
    bool hasTexture(int slot) const;
    uint32_t getFramebufferName() const { return framebuffer; }
    uint32_t getTextureName(int slot) const;

    // Replaces the slot's texture by a new one of the current size, with
    // internalFormat also as pixel format, and attaches it. False, with the
    // slot left empty, without a framebuffer or when GL reports an error;
    // framebuffer 0 and texture 0 are bound afterwards.
    bool attachTexture(int slot, uint32_t internalFormat, const TextureParameters& parameters);
    // Deletes the slot's texture, if any.
    void deleteTexture(int slot);

    // Binds the framebuffer to target (GL_FRAMEBUFFER_EXT); true when GL
    // raised no error doing so.
    bool bind(uint32_t target);
    // Binds the slot's texture (possibly 0) to target.
    void bindTexture(int slot, uint32_t target) const;

    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    // Nothing when the size is unchanged; otherwise every slot that has a
    // texture gets a new one of the new size, same format and parameters.
    void setSize(int32_t newWidth, int32_t newHeight);
    void setSizeFromViewport(const Viewport& viewport);

    void releaseGLResources() override;
    void recreateGLResources() override;

private:
    struct Slot {
        Slot();
        uint32_t texture;  // 0 = none
        uint32_t internalFormat;
        TextureParameters parameters;
        bool hadTexture;  // saved across a release
    };

    static bool isValidSlot(int slot) { return slot >= 0 && slot < slotCount; }

    uint32_t framebuffer;  // 0 = none
    Slot slots[slotCount];
    int32_t width;
    int32_t height;
    bool hadFramebuffer;  // saved across a release
};

}  // namespace OpenGL
}  // namespace Project
