#pragma once

#include <string>

namespace Project {
namespace Platform {

// Folders of the user's desktop session that the game places its files in.
enum SpecialFolder { documentsFolder = 0, desktopFolder = 1 };

// The folder's path, without a trailing separator. On Linux the XDG user
// directories decide ("XDG_DOCUMENTS_DIR" / "XDG_DESKTOP_DIR" in
// user-dirs.dirs under $XDG_CONFIG_HOME, default ~/.config), with "$HOME"
// expanded; without an entry the folder is $HOME/Documents or $HOME/Desktop.
// False, leaving path unchanged, when HOME is not set or the folder number is
// unknown. The folder is not created and need not exist.
bool getSpecialFolderPath(int folder, std::string& path);

}  // namespace Platform
}  // namespace Project
