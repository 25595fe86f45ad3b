#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Audio {

// What a sound list says of one sound: the file to play and whether it is only
// ever streamed (music), in which case no whole-file buffer is loaded for it.
//
// Body: a property table,
//   < file: {music/title.ogg} streamingOnly: 1 >
// "file:" written only when the file is set, "streamingOnly:" only when true;
// the file name relative to the directory of the text, read joined to it. A
// setting the text leaves out keeps its value.
class SoundProfile : public Resource::SerializableResource {
public:
    // No file, not streaming-only.
    explicit SoundProfile(const std::string& name);
    SoundProfile(const SoundProfile& other) = default;
    ~SoundProfile() override;

    const std::string& getFile() const { return file; }
    void setFile(const std::string& fileName) { file = fileName; }
    bool isStreamingOnly() const { return streamingOnly; }
    void setStreamingOnly(bool value) { streamingOnly = value; }

    // Malformed text leaves the stream failed.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

private:
    std::string file;
    bool streamingOnly;
};

}  // namespace Audio
}  // namespace Project
