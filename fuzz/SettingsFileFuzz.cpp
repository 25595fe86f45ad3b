// Arbitrary bytes as a settings file. The input is written to a scratch
// folder and read with SettingFile::load, so include lines are followed for
// real: beside the input lies "other.ini", which includes the input again,
// and the input may name itself, so include cycles are reached.
//
// Besides "no crash, no huge allocation, no endless loop", it checks the
// promise of the writer: whatever was read, once written and read back,
// writes the very same text again.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "foundation/setting/SettingFile.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void writeBytes(const std::string& path, const char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    require(static_cast<bool>(out));
}

std::string folder;

void removeScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A private scratch folder for this fuzzing process, made once and removed
// when the process exits.
const std::string& scratchFolder() {
    if (folder.empty()) {
        char pattern[] = "/tmp/settings-fuzz-XXXXXX";
        require(mkdtemp(pattern) != nullptr);
        folder = pattern;
        std::atexit(removeScratchFolder);
        const std::string other = "include input.ini\nfrom.other = {other file}\n";
        writeBytes(folder + "/other.ini", other.data(), other.size());
    }
    return folder;
}

std::string written(const Setting::SettingFile& store) {
    std::ostringstream out;
    store.write(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = scratchFolder();
    const std::string input = folder + "/input.ini";
    writeBytes(input, reinterpret_cast<const char*>(data), size);

    // The player's files are read with their problems told; what is told
    // is not this target's business, so it goes nowhere.
    static const bool silenced = (std::cerr.rdbuf(nullptr), true);
    (void)silenced;
    Setting::SettingFile store;
    require(store.load(input, true));
    const std::string text = written(store);

    const std::string back = folder + "/back.ini";
    writeBytes(back, text.data(), text.size());
    Setting::SettingFile reread;
    require(reread.load(back));
    require(written(reread) == text);
    return 0;
}
