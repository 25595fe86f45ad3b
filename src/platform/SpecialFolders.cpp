#include "platform/SpecialFolders.h"

#include <cstdlib>
#include <fstream>

#include "foundation/misc/ReadableFile.h"

namespace Project {
namespace Platform {

namespace {

// user-dirs.dirs is a handful of lines; a longer file is not one.
const int maxUserDirsLines = 1000;

std::string readEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The value of one line `KEY="value"`, with a leading "$HOME" (or "${HOME}")
// replaced by home. The file is data, never run through a shell: no other
// expansion happens. Only absolute results count, as the XDG rules demand.
bool parseEntry(const std::string& line, const std::string& key, const std::string& home,
                std::string& value) {
    std::string::size_type start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return false;
    std::string::size_type pos = line.find_first_not_of(" \t", start + key.size());
    if (pos == std::string::npos || line[pos] != '=') return false;
    pos = line.find_first_not_of(" \t", pos + 1);
    if (pos == std::string::npos || line[pos] != '"') return false;
    std::string::size_type end = line.find('"', pos + 1);
    if (end == std::string::npos) return false;
    std::string text = line.substr(pos + 1, end - pos - 1);

    if (text.compare(0, 7, "${HOME}") == 0) {
        text = home + text.substr(7);
    } else if (text.compare(0, 5, "$HOME") == 0) {
        text = home + text.substr(5);
    }
    if (text.empty() || text[0] != '/') return false;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    value = text;
    return true;
}

bool readUserDir(const std::string& home, const std::string& key, std::string& value) {
    std::string configHome = readEnvironment("XDG_CONFIG_HOME");
    if (configHome.empty() || configHome[0] != '/') configHome = home + "/.config";
    std::ifstream in;
    Misc::openReadableFile(in, configHome + "/user-dirs.dirs");
    if (!in) return false;
    std::string line;
    bool found = false;
    for (int count = 0; count < maxUserDirsLines && std::getline(in, line); ++count) {
        if (line.empty() || line[0] == '#') continue;
        // A later line for the same key wins, as it does when the shell sources the file.
        if (parseEntry(line, key, home, value)) found = true;
    }
    return found;
}

}  // namespace

bool getSpecialFolderPath(int folder, std::string& path) {
    const char* key = nullptr;
    const char* fallback = nullptr;
    if (folder == documentsFolder) {
        key = "XDG_DOCUMENTS_DIR";
        fallback = "Documents";
    } else if (folder == desktopFolder) {
        key = "XDG_DESKTOP_DIR";
        fallback = "Desktop";
    } else {
        return false;
    }

    std::string home = readEnvironment("HOME");
    if (home.empty()) return false;
    while (home.size() > 1 && home.back() == '/') home.pop_back();

    std::string value;
    if (readUserDir(home, key, value)) {
        path = value;
    } else {
        path = home + "/" + fallback;
    }
    return true;
}

}  // namespace Platform
}  // namespace Project
