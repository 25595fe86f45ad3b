// Arbitrary bytes as resource list files and resource bodies: path-array,
// path-map and sound lists, rooted lists, and the sound profile's property
// block. The first byte picks the reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks what
// must hold whatever a custom level brings: every resource a list stored
// writes a body that reads back as the same resource, and an append-mode
// load followed by a revert leaves the map exactly as it was.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/audio/SoundResourceMap.h"
#include "foundation/container/Vector.h"
#include "foundation/resource/ResourceListReader.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"

using namespace Project;

namespace {

// No such folder exists, so rooted bodies and sound files are never found.
const std::string listFolder = "/nonexistent-fuzz-folder";

void require(bool condition) {
    if (!condition) std::abort();
}

std::string bodyOf(const Resource::SerializableResource& resource) {
    std::ostringstream out;
    resource.write(out, listFolder);
    return out.str();
}

// Reads the resource's own body back into a fresh object of its class and
// requires the same body again.
template <typename T>
void requireBodyRoundTrip(const T& resource) {
    const std::string body = bodyOf(resource);
    T copy(resource.getName());
    std::istringstream in(body);
    copy.read(in, listFolder);
    require(!in.fail());
    require(bodyOf(copy) == body);
}

// The names the list text holds, as the list reader sees them.
Resource::ParsedResourceList parse(int typeId, const std::string& text) {
    Resource::ParsedResourceList parsed;
    std::istringstream in(text);
    Resource::parseResourceList(in, listFolder, Resource::findResourceParser(typeId), parsed);
    return parsed;
}

template <typename T>
void fuzzList(Resource::ResourceMap& map, const std::string& text) {
    std::istringstream in(text);
    require(map.readList(in, listFolder, false));
    Resource::ParsedResourceList parsed = parse(map.getType(), text);
    for (uint32_t i = 0; i < parsed.size(); ++i) {
        std::shared_ptr<const T> stored = std::dynamic_pointer_cast<const T>(map.get(parsed.get(i)->getName()));
        require(stored != nullptr);
        requireBodyRoundTrip(*stored);
    }
}

// The text's first half is the start-up list, the second a level's list.
void fuzzAppendAndRevert(const std::string& text) {
    const std::string base = text.substr(0, text.size() / 2);
    const std::string level = text.substr(text.size() / 2);
    Resource::ResourceMap map(Resource::pathArrayType);
    std::istringstream baseIn(base);
    map.readList(baseIn, listFolder, false);

    Resource::ParsedResourceList names = parse(Resource::pathArrayType, base);
    names.addAll(parse(Resource::pathArrayType, level).getIterator());
    Container::Vector<std::shared_ptr<const Resource::AbstractResource>> before;
    for (uint32_t i = 0; i < names.size(); ++i) before.add(map.get(names.get(i)->getName()));

    for (int round = 0; round < 2; ++round) {
        std::istringstream levelIn(level);
        map.readList(levelIn, listFolder, true);
        map.revertAppended();
        for (uint32_t i = 0; i < names.size(); ++i) require(map.get(names.get(i)->getName()) == before.get(i));
    }
}

void fuzzRootedList(const std::string& text) {
    Resource::registerResourceParser(Resource::skeletonType, [](const std::string& name) {
        return std::shared_ptr<Resource::SerializableResource>(std::make_shared<Resource::ResourcePathArray>(name));
    });
    Resource::ResourceMap map(Resource::skeletonType);
    std::istringstream in(text);
    require(map.readListWithRoot(in, listFolder, "root", false));
    Resource::registerResourceParser(Resource::skeletonType, nullptr);
}

void fuzzSoundProfile(const std::string& text) {
    Audio::SoundProfile profile("sound");
    std::istringstream in(text);
    profile.read(in, listFolder);
    if (!in.fail()) requireBodyRoundTrip(profile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
        case 0: {
            Resource::ResourceMap map(Resource::pathArrayType);
            fuzzList<Resource::ResourcePathArray>(map, text);
            break;
        }
        case 1: {
            Resource::ResourceMap map(Resource::pathMapType);
            fuzzList<Resource::ResourcePathMap>(map, text);
            break;
        }
        case 2: {
            // Sound files are never found here, so no sound may hold a buffer.
            Audio::SoundResourceMap map;
            std::istringstream in(text);
            map.readList(in, listFolder, false);
            Resource::ParsedResourceList parsed = parse(Resource::soundType, text);
            for (uint32_t i = 0; i < parsed.size(); ++i) {
                std::shared_ptr<const Audio::Sound> sound =
                    std::dynamic_pointer_cast<const Audio::Sound>(map.get(parsed.get(i)->getName()));
                require(sound && !sound->hasBuffer());
                requireBodyRoundTrip(sound->getProfile());
            }
            break;
        }
        case 3: fuzzAppendAndRevert(text); break;
        case 4: fuzzRootedList(text); break;
        case 5: fuzzSoundProfile(text); break;
    }
    return 0;
}
