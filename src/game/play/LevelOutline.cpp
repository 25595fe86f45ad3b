/*
 * Reads the start of a level text file to learn its profile, name, category and author, and
 * decides whether the file can be started at all. readHeader opens the file, checks its size
 * through sizeRefusal and hands the stream to readHeaderFields, which reads the fields and then
 * sets the refusal. The refusal is set once and then turned into menu and report text by
 * getRefusalLabel and getRefusalReason. isSupportedMapProfile looks the profile up in a list the
 * global resource manager holds, so that manager must exist when a header is read.
 */
#include "game/play/LevelOutline.h"

#include <cstdint>
#include <fstream>
#include <memory>

#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "level/map/LevelLimits.h"

namespace Project {
namespace TWGame {

namespace {

// Defaults kept when the header has no Name or Category property.
const char* const untitledName = "Untitled Level";
const char* const defaultCategory = "Puzzle";

// The level file's own keywords; the first map object ends the header.
const char* const profileNameKey = "profileName:";
const char* const mapPropertyKey = "mapProperty:";
const char* const objectKey = "obj:";

}  // namespace

// The refusal starts as notRefused and changes only when readHeader or readHeaderFields finds a
// problem.
LevelOutline::LevelOutline(int index)
    : index(index), name(untitledName), category(defaultCategory), supported(false), refusal(notRefused) {}

void LevelOutline::readHeader(const std::string& filePath) {
    std::ifstream in;
    Misc::openReadableFile(in, filePath);
    // On this early return the path stays empty, which is how a file that could not be opened is
    // told apart from one over the size limit.
    if (!in.is_open()) {
        refusal = unreadable;
        return;
    }
    path = filePath;
    // The size is checked only after the file has opened, so a missing file is reported as
    // unreadable, not as too large.
    if (!sizeRefusal(filePath).empty()) {
        refusal = tooLarge;
        return;
    }
    readHeaderFields(in);
}

void LevelOutline::readHeaderFields(std::istream& in) {
    // A missing profileName counts as notALevel even when other fields were read; supported is
    // judged only when a profile was found.
    readFields(in);
    if (profileName.empty()) {
        refusal = notALevel;
    } else if (!supported) {
        refusal = incompatible;
    }
}

void LevelOutline::readFields(std::istream& in) {
    std::string token;
    // Tokens are split on whitespace, so an unknown token is simply passed over one word at a
    // time. A later profileName replaces an earlier one and recomputes supported.
    while (in >> token) {
        if (token == objectKey) return;
        // The token is never empty here, because a successful >> reads at least one character.
        if (token[0] == '#') {
            Misc::skipLine(in);
        } else if (token == profileNameKey) {
            std::string text;
            if (Misc::readBracedString(in, text)) {
                profileName = text;
                supported = isSupportedMapProfile(profileName);
            }
        } else if (token == mapPropertyKey) {
            std::string property;
            // A property name that cannot be read moves on to the next token without skipping the
            // rest of the line.
            if (!Misc::readBracedString(in, property)) continue;
            std::string* field = nullptr;
            // For example, "mapProperty: {Name} {Ice Cave}" points field at name and sets it to
            // "Ice Cave"; any other property name skips the rest of its line.
            if (property == "Name") field = &name;
            else if (property == "Category") field = &category;
            else if (property == "Author") field = &author;
            if (field == nullptr) {
                Misc::skipLine(in);
                continue;
            }
            std::string value;
            if (Misc::readBracedString(in, value)) *field = value;
        }
    }
}

std::string LevelOutline::getRefusalLabel() const {
    switch (refusal) {
        case unreadable: return "Cannot Be Read";
        case tooLarge: return "Too Large";
        case notALevel: return "Not a Level";
        case incompatible: return "Incompatible Version";
        default: return std::string();
    }
}

std::string LevelOutline::getRefusalReason() const {
    switch (refusal) {
        case unreadable: return "cannot be read";
        // The file is measured again when asked, so the text reflects its size at that moment.
        case tooLarge: return sizeRefusal(path);
        case notALevel: return std::string("no \"") + profileNameKey + "\" in its header: not a level file";
        case incompatible: return "made for the map profile {" + profileName + "}, which this version cannot load";
        default: return std::string();
    }
}

std::string LevelOutline::sizeRefusal(const std::string& filePath) {
    std::uintmax_t size = 0;
    // A size that cannot be read gives empty, as does a size equal to the limit; one byte over is
    // refused.
    if (!Misc::readableFileSize(filePath, size) || size <= Map::LevelLimits::maxFileBytes) return std::string();
    return std::to_string(size) + " bytes, more than a level may hold (" +
           std::to_string(Map::LevelLimits::maxFileBytes) + ")";
}

bool LevelOutline::operator<(const LevelOutline& other) const {
    if (author != other.author) return author < other.author;
    if (category != other.category) return category < other.category;
    if (name != other.name) return name < other.name;
    // Two outlines compare equal only when all four strings match, so levels whose author,
    // category and name match still sort by path.
    return path < other.path;
}

bool isSupportedMapProfile(const std::string& name) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // With no resource manager or no list of that type, every profile counts as unsupported.
    if (resources == nullptr) return false;
    std::shared_ptr<const Resource::ResourcePathArray> profiles =
        std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
            resources->getResource(Resource::pathArrayType, "level/supportedMapProfiles"));
    if (!profiles) return false;
    for (uint32_t i = 0; i < profiles->size(); ++i) {
        // The match is exact and case-sensitive.
        if (profiles->get(i) == name) return true;
    }
    return false;
}

}  // namespace TWGame
}  // namespace Project
