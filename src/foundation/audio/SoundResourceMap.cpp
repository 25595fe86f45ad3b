/*
 * Wraps each sound profile handed to the map in a new sound, loads its buffer unless the profile
 * is streaming-only, and stores it through the base map.
 */
#include "foundation/audio/SoundResourceMap.h"

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Audio {

SoundResourceMap::SoundResourceMap() : ResourceMap(Resource::soundType) {}

SoundResourceMap::~SoundResourceMap() {}

bool SoundResourceMap::add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) {
    // A resource that is not a SoundProfile fails the cast and is refused with false before any
    // sound is made.
    std::shared_ptr<const SoundProfile> profile = std::dynamic_pointer_cast<const SoundProfile>(resource);
    if (!profile) return false;
    std::shared_ptr<Sound> sound = std::make_shared<Sound>(*profile);
    if (!profile->isStreamingOnly()) sound->loadBuffer();
    return ResourceMap::add(sound, append);
}

}  // namespace Audio
}  // namespace Project
