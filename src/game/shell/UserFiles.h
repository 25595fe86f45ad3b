#pragma once

#include <string>

namespace Project {
namespace Audio {
class GlobalAudioManager;
}  // namespace Audio
namespace Input {
class GlobalInputManager;
}  // namespace Input

namespace TWGame {

// The player's own files: the user directories the settings name (for the
// preferences and progress, screenshots, custom levels and replays), and the
// preference and input-mapping files kept in the user-file directory. The
// machine's preferences ("save.globalPreferencePath") hold what belongs to
// the computer, such as the window; the save slot's ("save.preferencePath")
// what belongs to the player.
class UserFiles {
public:
    UserFiles();

    // The directories from the settings (documents folder first when
    // "file.useDocumentsDirectory" is true). Without a documents folder where
    // one is asked for, every user directory is empty and no user file is
    // written, rather than falling back to the data folder.
    void setUpUserDirectories();
    // Makes the user-file directory; when it cannot be made or written to,
    // user files stay unwritten. Either failure is told once on stderr.
    void createUserFileDirectory();
    // False when the game has nowhere to keep user files (no documents
    // folder, or one it cannot write to): nothing is saved then.
    bool canWriteUserFiles() const { return userFilesWritable; }

    const std::string& getBaseDirectory() const { return baseDirectory; }
    const std::string& getUserFileDirectory() const { return userFileDirectory; }
    const std::string& getScreenshotDirectory() const { return screenshotDirectory; }
    const std::string& getUserLevelDirectory() const { return userLevelDirectory; }
    const std::string& getReplayDirectory() const { return replayDirectory; }

    // The file the setting names inside the user-file directory; false for a
    // name that is empty or not a bare file name (a path could point the
    // game's writes anywhere).
    bool userFilePath(const std::string& key, std::string& path) const;

    // The machine's preferences, then the slot chosen last becomes the
    // slot whose preferences are read next.
    void loadGlobalPreferences();
    void saveGlobalPreferences();
    // The slot's preferences; with an audio manager the channel volumes
    // they hold take effect at once.
    void loadPreferences(Audio::GlobalAudioManager* audio = nullptr);
    void savePreferences();
    // Player slot 0's mapping: the slot's file when it exists, else the
    // game's default mapping. Nothing without an input manager.
    void loadInputMapping(Input::GlobalInputManager* input);
    void saveInputMapping(Input::GlobalInputManager* input);
    // Writes the settings listed in the path array keyList that are set, in
    // key order; nothing without the list. False when nothing was written.
    bool writePreferenceFile(const std::string& keyList, const std::string& path);

private:
    bool userFilesWritable;
    std::string baseDirectory;
    std::string userFileDirectory;
    std::string screenshotDirectory;
    std::string userLevelDirectory;
    std::string replayDirectory;
};

}  // namespace TWGame
}  // namespace Project
