#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/misc/ReadableFile.h"

using namespace Project::Misc;

namespace {

namespace fs = std::filesystem;

// Only a regular file opens: a folder (which opens like a file and then
// throws from the stream buffer), a device, a missing name and a name cut
// short by a NUL byte (the C library would open the file before the NUL) are
// all refused.
TEST(ReadableFile, OnlyRegularFilesWithWholeNamesOpen) {
    const fs::path root = fs::temp_directory_path() / ("readable-file-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "folder.fhm");
    std::ofstream(root / "level.fhm") << "text";
    fs::create_symlink(root / "level.fhm", root / "link.fhm");
    const std::string file = (root / "level.fhm").string();

    struct Case {
        std::string path;
        bool readable;
    };
    for (const Case& c : {Case{file, true}, Case{(root / "link.fhm").string(), true},
                          Case{(root / "folder.fhm").string(), false}, Case{(root / "missing.fhm").string(), false},
                          Case{"", false}, Case{"/dev/null", false}, Case{file + std::string(1, '\0') + "x", false},
                          Case{file + std::string(1, '\0'), false}}) {
        EXPECT_EQ(c.readable, isReadableFile(c.path)) << c.path;
        std::ifstream in;
        EXPECT_EQ(c.readable, openReadableFile(in, c.path)) << c.path;
        EXPECT_EQ(c.readable, in.is_open()) << c.path;
        EXPECT_EQ(!c.readable, in.fail()) << c.path;
        std::uintmax_t size = 99;
        EXPECT_EQ(c.readable, readableFileSize(c.path, size)) << c.path;
        EXPECT_EQ(c.readable ? 4u : 99u, size) << c.path;
    }
    fs::remove_all(root);
}

}  // namespace
