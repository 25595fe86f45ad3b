/*
 * Writes and reads a sound profile's body as a property table holding an optional file name and a
 * streaming-only flag.
 */
#include "foundation/audio/SoundProfile.h"

#include <memory>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/PropertyTable.h"

namespace Project {
namespace Audio {

namespace {

const char* const fileKey = "file:";
const char* const streamingOnlyKey = "streamingOnly:";

}  // namespace

SoundProfile::SoundProfile(const std::string& name) : SerializableResource(name), streamingOnly(false) {}

SoundProfile::~SoundProfile() {}

std::ostream& SoundProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    Property::PropertyTable table;
    // Default values are left out of the text, and reading restores them from the profile's
    // current values.
    if (!file.empty()) table.addFilename(fileKey, file);
    if (streamingOnly) table.addBool(streamingOnlyKey, true);
    return table.write(out, baseDirectory);
}

std::istream& SoundProfile::read(std::istream& in, const std::string& baseDirectory) {
    // Each property starts from the profile's current value, so a key the text leaves out keeps
    // that value when the results are copied back below.
    std::shared_ptr<Property::FilenameProperty> fileEntry =
        std::make_shared<Property::FilenameProperty>(fileKey, file);
    std::shared_ptr<Property::BoolProperty> streamingEntry =
        std::make_shared<Property::BoolProperty>(streamingOnlyKey, streamingOnly);
    Property::PropertyTable table;
    table.addProperty(fileEntry);
    table.addProperty(streamingEntry);
    table.read(in, baseDirectory);
    // The values are copied back and the stream is returned as table.read left it, so the caller
    // sees any failure on the stream itself.
    file = fileEntry->getFilename();
    streamingOnly = streamingEntry->getValue();
    return in;
}

}  // namespace Audio
}  // namespace Project
