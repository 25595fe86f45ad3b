#pragma once

#include <cstdint>
#include <string>

#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "graphics/animation/BaseAnimationInstance.h"

namespace Project {
namespace Animation {

// An instance whose output is an index into an array of images that its user
// owns, plus a transform and a colour pack to draw the image with.
class BaseArrayAnimationInstance : public BaseAnimationInstance {
public:
    explicit BaseArrayAnimationInstance(const std::string& name);
    BaseArrayAnimationInstance(const BaseArrayAnimationInstance& other);
    ~BaseArrayAnimationInstance() override;

    // Forwards to cloneArray.
    BaseAnimationInstance* clone() const override;

    // The index of the image to show among count images.
    virtual uint32_t getFrameIndex(uint32_t count) const = 0;
    virtual const Math::Transform2D& getFrameTransform() const = 0;
    virtual const OpenGL::ColorPack& getFrameColorPack() const = 0;
    virtual BaseArrayAnimationInstance* cloneArray() const = 0;
};

}  // namespace Animation
}  // namespace Project
