#pragma once

#include <memory>

#include "foundation/audio/BufferRef.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/AbstractResource.h"

namespace Project {
namespace Audio {

// A playable sound resource (type "sound"), made from its profile when the
// sound list is loaded. Short sounds keep the decoded buffer of their file,
// shared with every other sound of that file; a streaming-only sound keeps
// none, and the streamed source opens the profile's file itself.
//
// A sound whose file is missing or cannot be decoded keeps no buffer: sources
// bind nothing for it and it plays silence.
class Sound : public Resource::AbstractResource {
public:
    // Takes the profile's name and a copy of the profile; loads nothing.
    explicit Sound(const SoundProfile& profile);
    ~Sound() override;

    const SoundProfile& getProfile() const { return profile; }
    // Empty while no buffer is loaded.
    std::shared_ptr<const BufferRef> getBuffer() const { return buffer; }
    bool hasBuffer() const { return buffer != nullptr; }

    // Loads the profile's file through the buffer manager (or, when none is
    // registered, into a buffer of this sound's own) unless a buffer is
    // already held. True when the sound now holds a loaded buffer.
    bool loadBuffer();

private:
    SoundProfile profile;
    std::shared_ptr<const BufferRef> buffer;
};

}  // namespace Audio
}  // namespace Project
