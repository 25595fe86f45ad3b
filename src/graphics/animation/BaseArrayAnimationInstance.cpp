/*
 * Constructors and clone for instances that pick an image from an array; clone routes through
 * cloneArray so a copy made through the base type is still an array instance.
 */
#include "graphics/animation/BaseArrayAnimationInstance.h"

namespace Project {
namespace Animation {

BaseArrayAnimationInstance::BaseArrayAnimationInstance(const std::string& name) : BaseAnimationInstance(name) {}

BaseArrayAnimationInstance::BaseArrayAnimationInstance(const BaseArrayAnimationInstance& other)
    : BaseAnimationInstance(other) {}

BaseArrayAnimationInstance::~BaseArrayAnimationInstance() {}

BaseAnimationInstance* BaseArrayAnimationInstance::clone() const { return cloneArray(); }

}  // namespace Animation
}  // namespace Project
