#include "foundation/audio/SoundProfile.h"

#include <memory>

#include "foundation/resource/ResourcePropertyBlock.h"

namespace Project {
namespace Audio {

namespace {

const char* const fileKey = "file:";
const char* const streamingOnlyKey = "streamingOnly:";

}  // namespace

SoundProfile::SoundProfile(const std::string& name) : SerializableResource(name), streamingOnly(false) {}

SoundProfile::~SoundProfile() {}

std::ostream& SoundProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    std::unique_ptr<Resource::ResourcePropertyBlock> block = Resource::ResourcePropertyBlock::create();
    if (!block) {
        out.setstate(std::ios::failbit);
        return out;
    }
    if (!file.empty()) block->addFilename(fileKey, file);
    if (streamingOnly) block->addBool(streamingOnlyKey, true);
    return block->write(out, baseDirectory);
}

std::istream& SoundProfile::read(std::istream& in, const std::string& baseDirectory) {
    std::unique_ptr<Resource::ResourcePropertyBlock> block = Resource::ResourcePropertyBlock::create();
    if (!block) {
        in.setstate(std::ios::failbit);
        return in;
    }
    block->addFilename(fileKey, file);
    block->addBool(streamingOnlyKey, streamingOnly);
    block->read(in, baseDirectory);
    file = block->getFilename(fileKey, file);
    streamingOnly = block->getBool(streamingOnlyKey, streamingOnly);
    return in;
}

}  // namespace Audio
}  // namespace Project
