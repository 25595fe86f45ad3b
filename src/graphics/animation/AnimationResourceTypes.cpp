/*
 * Registers a parser for each animation resource type id, each creating an empty named resource of
 * the matching class. Only the slideshow and skeleton animation types also get the map factory
 * that turns parsed profiles into runtime animations; skeletons, poses and slot-layer maps get a
 * parser alone.
 */
#include "graphics/animation/AnimationResourceTypes.h"

#include <memory>
#include <string>

#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/AnimationResourceMap.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimationProfile.h"
#include "graphics/animation/SlideshowAnimationProfile.h"
#include "graphics/animation/SlotLayerMap.h"

namespace Project {
namespace Animation {

namespace {

// One instantiation per resource class gives a plain function the registry can hold; it builds the
// resource from its name alone.
template <typename T>
std::shared_ptr<Resource::SerializableResource> makeParsed(const std::string& name) {
    return std::make_shared<T>(name);
}

}  // namespace

void registerAnimationResourceTypes() {
    Resource::registerResourceParser(Resource::slideshowAnimType, &makeParsed<SlideshowAnimationProfile>);
    Resource::registerResourceMapFactory(Resource::slideshowAnimType, &AnimationResourceMap::create);
    Resource::registerResourceParser(Resource::slotLayerMapType, &makeParsed<SlotLayerMap>);
    Resource::registerResourceParser(Resource::skeletonType, &makeParsed<Skeleton>);
    Resource::registerResourceParser(Resource::poseType, &makeParsed<Pose>);
    Resource::registerResourceParser(Resource::skeletonAnimType, &makeParsed<SkeletonAnimationProfile>);
    Resource::registerResourceMapFactory(Resource::skeletonAnimType, &AnimationResourceMap::create);
}

}  // namespace Animation
}  // namespace Project
