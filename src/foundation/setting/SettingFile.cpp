#include "foundation/setting/SettingFile.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "foundation/misc/AtomicFileWriter.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Setting {

namespace fs = std::filesystem;

// Reads a whole settings file into text, a carriage return before a line feed
// counted as part of the line end. False for anything but a readable regular
// file of at most maxBytes (a device or FIFO could be read without end), with
// the reason in a few words.
static bool readFileText(const std::string& path, std::size_t maxBytes, std::string& text, std::string& reason) {
    std::ifstream file;
    if (!Misc::openReadableFile(file, path, std::ios::binary)) {
        reason = Misc::unreadableReason(path);
        if (reason.empty()) reason = "cannot be opened";
        return false;
    }
    std::string raw;
    char buffer[4096];
    while (file.read(buffer, sizeof(buffer)) || file.gcount() > 0) {
        raw.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (raw.size() > maxBytes) {
            reason = "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
            return false;
        }
    }
    if (file.bad()) {
        reason = "a read error";
        return false;
    }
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

bool SettingFile::load(const std::string& path, bool reportProblems) {
    IncludeChain chain;
    chain.reportProblems = reportProblems;
    return loadIncluded(path, chain, nullptr, std::string());
}

bool SettingFile::loadIncluded(const std::string& path, IncludeChain& chain, Misc::FileProblemReport* includer,
                               const std::string& includeName) {
    std::string reason;
    std::string text;
    if (static_cast<int>(chain.open.size()) >= MaxIncludeDepth) {
        reason = "includes nest deeper than " + std::to_string(MaxIncludeDepth);
    } else if (chain.filesRead >= MaxFilesPerLoad) {
        reason = "more than " + std::to_string(MaxFilesPerLoad) + " files in one load";
    } else if (isBeingRead(path, chain.open)) {
        // A file that includes itself, directly or through others, is read
        // once on each include path: the repeated include line is passed over.
        reason = "already being read (it includes itself)";
    } else if (readFileText(path, MaxFileBytes, text, reason)) {
        ++chain.filesRead;
        std::istringstream in(text);
        chain.open.push_back(fs::path(path));
        std::unique_ptr<Misc::FileProblemReport> report;
        if (chain.reportProblems) report = std::make_unique<Misc::FileProblemReport>(path);
        readEntries(in, Misc::directoryOfPath(path), chain, report.get());
        chain.open.pop_back();
        return true;
    }
    if (includer) {
        includer->add("include {" + includeName + "}", "skipped: " + reason);
    } else if (chain.reportProblems && reason != "missing") {
        Misc::FileProblemReport(path).add(std::string(), "not read: " + reason);
    }
    return false;
}

// Entries are applied in reading order, an include at the place of its line,
// so a later entry overrides an earlier one wherever each came from.
void SettingFile::readEntries(std::istream& in, const std::string& directory,
                              IncludeChain& chain, Misc::FileProblemReport* report) {
    std::string word;
    while (in >> word) {
        if (word[0] == '#') {
            Misc::skipLine(in);
        } else if (word == "include") {
            std::string name;
            if (Misc::readBracedString(in, name)) {
                loadIncluded(Misc::joinPath(directory, name), chain, report, name);
            } else if (report) {
                report->add("include", "no file name follows it");
            }
        } else {
            // The key's '=' may lie further on, even on a later line.
            Misc::skipToChar(in, '=', true);
            if (in.fail()) {
                if (report) report->add(word, "no \"=\" follows it, so it has no value");
                return;
            }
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
