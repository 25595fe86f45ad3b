#include "foundation/audio/Sound.h"

#include "foundation/audio/FileBufferRef.h"
#include "foundation/audio/GlobalBufferManager.h"

namespace Project {
namespace Audio {

Sound::Sound(const SoundProfile& profile) : AbstractResource(profile.getName()), profile(profile) {}

Sound::~Sound() {}

bool Sound::loadBuffer() {
    if (buffer) return true;
    GlobalBufferManager* manager = GlobalBufferManager::getInstance();
    if (manager) {
        buffer = manager->getBuffer(profile.getFile());
    } else {
        std::shared_ptr<const FileBufferRef> own = std::make_shared<FileBufferRef>(profile.getFile());
        // A failed load is not kept: holding a buffer means it can be played.
        if (own->isLoaded()) buffer = own;
    }
    return hasBuffer();
}

}  // namespace Audio
}  // namespace Project
