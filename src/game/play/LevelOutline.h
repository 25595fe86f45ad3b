#pragma once

#include <istream>
#include <string>

namespace Project {
namespace TWGame {

// The few header fields of a level file, read without loading the level, so
// that menus can list and order levels cheaply.
class LevelOutline {
public:
    explicit LevelOutline(int index = 0);

    // Reads the header up to the first map object. A file that cannot be
    // opened leaves every field at its default and the path empty.
    void readHeader(const std::string& filePath);
    // The header fields from an open level text; the path is left alone.
    void readHeaderFields(std::istream& in);

    // By author, then category, then name, then path (byte-wise).
    bool operator<(const LevelOutline& other) const;

    int index;             // story: place in the story list; custom: set size when added
    std::string path;      // set only when the file could be opened
    std::string name;
    std::string author;
    std::string category;
    std::string profileName;
    bool supported;        // the profile is one this version can load
};

// Whether "level/supportedMapProfiles" exists and lists the name exactly.
bool isSupportedMapProfile(const std::string& name);

}  // namespace TWGame
}  // namespace Project
