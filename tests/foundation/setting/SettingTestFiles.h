#pragma once

// A scratch folder per test, removed afterwards, for settings files that the
// tests write themselves. Test processes run in parallel, so the folder name
// holds the process id.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace SettingTest {

class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        std::error_code ec;
        path = std::filesystem::temp_directory_path(ec) /
               ("settings-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (path / name).string(); }

    // Writes the bytes exactly as given and returns the file's path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << content;
        return file(name);
    }

    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path path;
};

}  // namespace SettingTest
