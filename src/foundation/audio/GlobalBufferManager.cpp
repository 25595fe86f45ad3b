/*
 * Serves buffers from a cache of weak references keyed by file name. A file is loaded only when
 * its entry is missing or has expired.
 */
#include "foundation/audio/GlobalBufferManager.h"

namespace Project {
namespace Audio {

GlobalBufferManager::GlobalBufferManager() {}

GlobalBufferManager::~GlobalBufferManager() {}

std::shared_ptr<const FileBufferRef> GlobalBufferManager::getBuffer(const std::string& fileName) {
    std::weak_ptr<const FileBufferRef>* entry = cache.getPointer(fileName);
    if (entry) {
        std::shared_ptr<const FileBufferRef> live = entry->lock();
        if (live) return live;
    }
    std::shared_ptr<const FileBufferRef> loaded = std::make_shared<FileBufferRef>(fileName);
    // A failed load is never cached, so the next request tries the file again.
    if (!loaded->isLoaded()) return std::shared_ptr<const FileBufferRef>();
    if (entry) {
        *entry = loaded;
    } else {
        cache.add(fileName, loaded);
    }
    return loaded;
}

}  // namespace Audio
}  // namespace Project
