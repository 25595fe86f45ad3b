/*
 * Resource map for the two animation types that swaps each incoming profile for the runtime
 * animation built from it, then stores that animation through the base map. The map's own type id
 * decides which profile cast is tried. A failed cast, or any other type id, falls through to the
 * plain store.
 */
#include "graphics/animation/AnimationResourceMap.h"

#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/animation/SkeletonAnimationProfile.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/animation/SlideshowAnimationProfile.h"

namespace Project {
namespace Animation {

namespace {

// Frame f lies at f / (length - 1) of a loop: that needs a second frame.
bool hasFrameAxis(const BaseAnimationProfile& profile) { return profile.getLength() >= 2; }

}  // namespace

AnimationResourceMap::AnimationResourceMap(int typeId) : ResourceMap(typeId) {}

AnimationResourceMap::~AnimationResourceMap() {}

bool AnimationResourceMap::add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) {
    if (getType() == Resource::slideshowAnimType) {
        std::shared_ptr<SlideshowAnimationProfile> profile =
            std::dynamic_pointer_cast<SlideshowAnimationProfile>(resource);
        if (profile) {
            // Refused before building, because frames and triggers are placed at f / (length - 1),
            // which needs a length of at least 2.
            if (!hasFrameAxis(*profile)) return false;
            return ResourceMap::add(std::make_shared<SlideshowAnimation>(*profile), append);
        }
    } else if (getType() == Resource::skeletonAnimType) {
        std::shared_ptr<SkeletonAnimationProfile> profile =
            std::dynamic_pointer_cast<SkeletonAnimationProfile>(resource);
        if (profile) {
            if (!hasFrameAxis(*profile)) return false;
            return ResourceMap::add(std::make_shared<SkeletonAnimation>(*profile), append);
        }
    }
    // Reached for a resource that is not of the map's profile class, which is stored unchanged.
    return ResourceMap::add(resource, append);
}

std::unique_ptr<Resource::ResourceMap> AnimationResourceMap::create(int typeId) {
    return std::make_unique<AnimationResourceMap>(typeId);
}

}  // namespace Animation
}  // namespace Project
