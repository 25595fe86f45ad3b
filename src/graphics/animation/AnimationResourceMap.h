#pragma once

#include <memory>

#include "foundation/resource/ResourceMap.h"

namespace Project {
namespace Animation {

// The resource map of the two animation types, slideshow animations and
// skeleton animations: it turns each profile read from a list into its
// runtime animation and keeps only that. Users fetch animations by name from
// the resource manager and cast them to SlideshowAnimation or
// SkeletonAnimation.
class AnimationResourceMap : public Resource::ResourceMap {
public:
    // For the type ids of slideshow and skeleton animations.
    explicit AnimationResourceMap(int typeId);
    ~AnimationResourceMap() override;

    // A profile of the map's type is replaced by the animation built from it
    // and stored as ResourceMap::add stores; any other resource is stored as
    // it is. A profile shorter than two frames has no frame axis to build
    // from and is refused (false, nothing stored).
    bool add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) override;

    // The map factory the resource type registry takes for both types.
    static std::unique_ptr<Resource::ResourceMap> create(int typeId);
};

}  // namespace Animation
}  // namespace Project
