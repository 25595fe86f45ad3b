#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}  // namespace Misc
namespace Setting {

// A store of settings, key to value, with the reader and the writer of the
// settings text format ("key = value" entries, '#' comments, include lines).
//
// Invariants: every stored value is shared with the handles that get hands
// out and is changed only in place, so those handles see later changes;
// entries are never removed. Keys are ordered byte by byte.
class SettingFile {
public:
    // Includes nest no deeper than this; real configurations use one or two.
    static constexpr int MaxIncludeDepth = 32;
    // One load reads no more files than this, includes counted; further
    // include lines are passed over. Without it, files that each include the
    // next twice would be read 2^depth times.
    static constexpr int MaxFilesPerLoad = 256;
    // A settings file larger than this (bytes) is refused as unreadable.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    SettingFile();
    // Copies would share stored values, so that a set on one changed the other.
    SettingFile(const SettingFile&) = delete;
    SettingFile& operator=(const SettingFile&) = delete;

    // Reads the file with its include lines into the store. False when the
    // file cannot be read; the store is then unchanged. With reportProblems,
    // what is skipped (an include that cannot be read, a key without a
    // value) is told on stderr for the file it is in, as is a file that
    // exists but cannot be read; a missing file is for the caller to judge.
    bool load(const std::string& path, bool reportProblems = false);
    // Overwrites the stored value in place, or stores a new shared copy.
    void set(const std::string& key, const SettingValue& value);
    // A handle on the stored value, or on a fresh unset value of no store.
    SettingHandle get(const std::string& key) const;
    bool has(const std::string& key) const;
    // One "key = value" line per entry in key order.
    std::ostream& write(std::ostream& out) const;
    // Writes the store to a temporary file beside path and renames it into
    // place, so a failed or interrupted write never leaves a partial file.
    // False when the file could not be written; path is then untouched.
    bool writeFile(const std::string& path) const;

private:
    // The files of one load: those being read, outermost first, and how
    // many have been read in all.
    struct IncludeChain {
        std::vector<std::filesystem::path> open;
        int filesRead = 0;
        bool reportProblems = false;
    };

    // includer is the report of the file whose include line names path
    // (null for the outermost file or when nothing is reported).
    bool loadIncluded(const std::string& path, IncludeChain& chain, Misc::FileProblemReport* includer,
                      const std::string& includeName);
    void readEntries(std::istream& in, const std::string& directory, IncludeChain& chain,
                     Misc::FileProblemReport* report);

    std::map<std::string, std::shared_ptr<SettingValue>> entries;
};

}  // namespace Setting
}  // namespace Project
