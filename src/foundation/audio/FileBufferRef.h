#pragma once

#include <string>

#include "foundation/audio/BufferRef.h"

namespace Project {
namespace Audio {

// A buffer holding a whole sound file, decoded by ALUT (any format ALUT
// reads). ALUT must be initialised and an OpenAL context current for a load
// to succeed.
class FileBufferRef : public BufferRef {
public:
    // Loads the file at once; whether that worked shows in isLoaded.
    explicit FileBufferRef(const std::string& fileName);
    ~FileBufferRef() override;

    // Replaces the held buffer by the file's. An empty name changes nothing
    // and gives false. A file that is missing, no regular file, has a header
    // claiming more than the file holds, or cannot be decoded leaves no
    // buffer (name 0) and an empty file name, and gives false.
    bool load(const std::string& fileName);

    bool isLoaded() const { return getBuffer() != 0; }
    // Empty unless a load succeeded.
    const std::string& getFileName() const { return fileName; }

private:
    std::string fileName;
};

}  // namespace Audio
}  // namespace Project
