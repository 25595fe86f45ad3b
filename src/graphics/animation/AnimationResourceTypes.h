#pragma once

// Makes the resource types of this folder known to the resource manager:
// skeletons, poses, slot-layer maps, and slideshow and skeleton animations,
// whose lists are read into profiles that the animation map turns into
// runtime animations.

namespace Project {
namespace Animation {

// The game calls it once at start-up, before the resource manager is built
// and any list is loaded. Calling it again changes nothing.
void registerAnimationResourceTypes();

}  // namespace Animation
}  // namespace Project
