#pragma once

#include <istream>
#include <string>

namespace Project {
namespace TWGame {

// The few header fields of a level file, read without loading the level, so
// that menus can list and order levels cheaply, and whether the file can be
// started at all.
class LevelOutline {
public:
    // Why a level file cannot be started, by what its header shows.
    enum Refusal {
        notRefused = 0,
        unreadable,    // it cannot be opened
        tooLarge,      // larger than Map::LevelLimits::maxFileBytes
        notALevel,     // no "profileName:" in its header
        incompatible,  // made for a map profile this version does not load
    };

    explicit LevelOutline(int index = 0);

    // Reads the header up to the first map object. A file that cannot be
    // opened leaves every field at its default and the path empty; a file
    // over the size limit is not read (its path is set).
    void readHeader(const std::string& filePath);
    // The header fields from an open level text; the path is left alone.
    void readHeaderFields(std::istream& in);

    // What the menus show for the refusal: "Incompatible Version" for a
    // profile this version does not load, a few words for the others; empty
    // when the level can be started.
    std::string getRefusalLabel() const;
    // The refusal as a file problem report says it; empty when there is none.
    std::string getRefusalReason() const;

    // The reason a file of that path is too large to be a level; empty when
    // it is not (or cannot be read: opening it tells that).
    static std::string sizeRefusal(const std::string& filePath);

    // By author, then category, then name, then path (byte-wise).
    bool operator<(const LevelOutline& other) const;

    int index;             // story: place in the story list; custom: set size when added
    std::string path;      // set only when the file could be opened
    std::string name;
    std::string author;
    std::string category;
    std::string profileName;
    bool supported;        // the profile is one this version can load
    Refusal refusal;       // notRefused exactly when the level can be started

private:
    void readFields(std::istream& in);
};

// Whether "level/supportedMapProfiles" exists and lists the name exactly.
bool isSupportedMapProfile(const std::string& name);

}  // namespace TWGame
}  // namespace Project
