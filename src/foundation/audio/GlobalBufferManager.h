#pragma once

#include <memory>
#include <string>

#include "foundation/audio/FileBufferRef.h"
#include "foundation/container/Map.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Audio {

// Loads each sound file once and shares its buffer among every sound that
// names the file, for as long as any of them holds it; a file asked for again
// after all holders let go is loaded afresh.
//
// File names are compared exactly: names that differ in case or separators
// are different files here. Built and registered by the game shell after the
// OpenAL context is current, before any sound is loaded.
class GlobalBufferManager : public Misc::Singleton<GlobalBufferManager> {
public:
    GlobalBufferManager();
    // Buffers still held by sounds stay alive with them.
    ~GlobalBufferManager() override;

    GlobalBufferManager(const GlobalBufferManager&) = delete;
    GlobalBufferManager& operator=(const GlobalBufferManager&) = delete;

    // The loaded buffer of the file, or an empty reference when the file is
    // missing or cannot be decoded (it is tried again at the next request).
    std::shared_ptr<const FileBufferRef> getBuffer(const std::string& fileName);

private:
    // Entries whose buffer was released stay, expired, until asked for again.
    Container::Map<std::string, std::weak_ptr<const FileBufferRef>> cache;
};

}  // namespace Audio
}  // namespace Project
