#include "foundation/audio/FileBufferRef.h"

#include <AL/alut.h>

#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/SoundFileCheck.h"

namespace Project {
namespace Audio {

FileBufferRef::FileBufferRef(const std::string& fileName) { load(fileName); }

FileBufferRef::~FileBufferRef() {}

bool FileBufferRef::load(const std::string& name) {
    if (name.empty()) return false;
    // A header that claims more than the file holds would have ALUT allocate
    // what it claims.
    // Without sound output there is nothing to load into.
    ALuint loaded =
        hasAudioOutput() && isSoundFileBounded(name) ? alutCreateBufferFromFile(name.c_str()) : AL_NONE;
    replaceBuffer(loaded);
    fileName = loaded != AL_NONE ? name : std::string();
    return loaded != AL_NONE;
}

}  // namespace Audio
}  // namespace Project
