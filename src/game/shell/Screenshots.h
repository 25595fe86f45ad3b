#pragma once

#include <string>

namespace Project {
namespace TWGame {

class UserFiles;

// Screenshots of the window as BMP files, numbered 0 to 999 in the user's
// screenshot directory.
class Screenshots {
public:
    // The first free "n.bmp" in the screenshot directory, which is made when
    // missing; false when user files cannot be written, when no name is free
    // or the file could not be written.
    static bool saveScreenshot(const UserFiles& files);
    // The window as last drawn (an OpenGL window's colour buffer read back)
    // at path, written to a temporary file and renamed into place; false
    // without a window or when the file could not be written.
    static bool writeScreenshot(const std::string& path);
};

}  // namespace TWGame
}  // namespace Project
