#include "foundation/audio/FileBufferRef.h"

#include <AL/alut.h>

namespace Project {
namespace Audio {

FileBufferRef::FileBufferRef(const std::string& fileName) { load(fileName); }

FileBufferRef::~FileBufferRef() {}

bool FileBufferRef::load(const std::string& name) {
    if (name.empty()) return false;
    ALuint loaded = alutCreateBufferFromFile(name.c_str());
    replaceBuffer(loaded);
    fileName = loaded != AL_NONE ? name : std::string();
    return loaded != AL_NONE;
}

}  // namespace Audio
}  // namespace Project
