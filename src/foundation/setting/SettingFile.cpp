#include "foundation/setting/SettingFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/misc/AtomicFileWriter.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Setting {

namespace fs = std::filesystem;

// Reads a whole settings file into text, a carriage return before a line feed
// counted as part of the line end. False for anything but a readable regular
// file of at most maxBytes (a device or FIFO could be read without end).
static bool readFileText(const std::string& path, std::size_t maxBytes, std::string& text) {
    std::ifstream file;
    if (!Misc::openReadableFile(file, path, std::ios::binary)) return false;
    std::string raw;
    char buffer[4096];
    while (file.read(buffer, sizeof(buffer)) || file.gcount() > 0) {
        raw.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (raw.size() > maxBytes) return false;
    }
    if (file.bad()) return false;
    text.clear();
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text += raw[i];
    }
    return true;
}

// True when path names a file that is already being read further up the
// include chain, by whatever spelling of its path.
static bool isBeingRead(const std::string& path, const std::vector<fs::path>& chain) {
    for (const fs::path& open : chain) {
        std::error_code ec;
        if (fs::equivalent(path, open, ec) && !ec) return true;
    }
    return false;
}

// A number text that reads back as the same word can stand bare; any other
// text (with blanks, or empty) must be braced to come back unchanged.
static bool isPlainWord(const std::string& text) {
    if (text.empty() || text[0] == '{') return false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
    }
    return true;
}

SettingFile::SettingFile() {}

bool SettingFile::load(const std::string& path) {
    IncludeChain chain;
    return loadIncluded(path, chain);
}

bool SettingFile::loadIncluded(const std::string& path, IncludeChain& chain) {
    if (static_cast<int>(chain.open.size()) >= MaxIncludeDepth) return false;
    if (chain.filesRead >= MaxFilesPerLoad) return false;
    // A file that includes itself, directly or through others, is read once
    // on each include path: the repeated include line is passed over.
    if (isBeingRead(path, chain.open)) return false;
    std::string text;
    if (!readFileText(path, MaxFileBytes, text)) return false;
    ++chain.filesRead;
    std::istringstream in(text);
    chain.open.push_back(fs::path(path));
    readEntries(in, Misc::directoryOfPath(path), chain);
    chain.open.pop_back();
    return true;
}

// Entries are applied in reading order, an include at the place of its line,
// so a later entry overrides an earlier one wherever each came from.
void SettingFile::readEntries(std::istream& in, const std::string& directory,
                              IncludeChain& chain) {
    std::string word;
    while (in >> word) {
        if (word[0] == '#') {
            Misc::skipLine(in);
        } else if (word == "include") {
            std::string name;
            if (Misc::readBracedString(in, name)) {
                loadIncluded(Misc::joinPath(directory, name), chain);
            }
        } else {
            // The key's '=' may lie further on, even on a later line.
            Misc::skipToChar(in, '=', true);
            if (in.fail()) return;
            // An '=' at the very end stores the empty text.
            std::string value;
            Misc::readBracedString(in, value);
            set(word, SettingValue(value));
        }
    }
}

void SettingFile::set(const std::string& key, const SettingValue& value) {
    auto found = entries.find(key);
    if (found != entries.end()) {
        *found->second = value;
    } else {
        entries.emplace(key, std::make_shared<SettingValue>(value));
    }
}

SettingHandle SettingFile::get(const std::string& key) const {
    auto found = entries.find(key);
    if (found == entries.end()) return SettingHandle();
    return SettingHandle(found->second);
}

bool SettingFile::has(const std::string& key) const { return entries.count(key) != 0; }

// Numbers stand bare (display.width = 1024), texts are braced
// (windowTitle = {Some Title}), so reading the output back gives the same
// texts and the same number flags.
std::ostream& SettingFile::write(std::ostream& out) const {
    for (const auto& entry : entries) {
        const SettingValue& value = *entry.second;
        out << entry.first << " = ";
        if (value.isNumber() && isPlainWord(value.getString())) {
            out << value.getString();
        } else {
            Misc::writeBracedString(out, value.getString());
        }
        out << '\n';
    }
    return out;
}

bool SettingFile::writeFile(const std::string& path) const {
    return Misc::writeFileAtomically(path, [this](std::ostream& out) { write(out); });
}

}  // namespace Setting
}  // namespace Project
