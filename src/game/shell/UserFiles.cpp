/*
 * Works out the player's directories from the settings, makes the user-file directory and checks
 * that it can be written, then reads and writes the preference and input-mapping files in it.
 * Every load and save gets its path from userFilePath, which refuses when user files are off or
 * the setting's name is not a bare file name, so no file outside userFileDirectory is touched.
 * setUpUserDirectories must run before any load or save, because the paths are joined onto the
 * directory it sets. loadGlobalPreferences sets "save.preferencePath", which loadPreferences and
 * savePreferences then read, so it comes first.
 */
#include "game/shell/UserFiles.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputMapper.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingFile.h"
#include "foundation/setting/SettingManager.h"
#include "platform/SpecialFolders.h"

namespace Project {
namespace TWGame {

namespace {

// Besides the reasons the game cannot start, what the player is told on
// stderr outside of file problems: why nothing will be saved.
void tellPlayer(const std::string& text) { std::cerr << "game: " << text << std::endl; }

std::string settingText(const std::string& key) { return Setting::findSetting(key).getString(); }

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // The error_code overload returns false for a missing or unreadable path instead of throwing;
    // an empty path never reaches the filesystem.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Creates the directory with its parents; an empty name or a failure leaves
// things as they are (the writes into it then fail and are skipped).
void createDirectories(const std::string& directory) {
    if (directory.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
}

void createParentDirectory(const std::string& path) {
    // For "saves/prefs.ini" this makes "saves"; an existing directory is left alone.
    createDirectories(std::filesystem::path(path).parent_path().string());
}

// A file name without any directory part, so that a setting read from a
// preference file cannot make the game write outside its own folder.
bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // A NUL would cut the name short once it is passed on as a C string.
        if (Misc::isPathSeparator(c) || c == ':' || c == '\0') return false;
    }
    return true;
}

}  // namespace

UserFiles::UserFiles() : userFilesWritable(true) {}

void UserFiles::setUpUserDirectories() {
    // Reset first, so a second call recomputes everything from the current settings; without the
    // documents folder the base stays empty.
    baseDirectory.clear();
    userFilesWritable = true;
    if (Setting::findSetting("file.useDocumentsDirectory").getBool()) {
        std::string documents;
        if (!Platform::getSpecialFolderPath(Platform::documentsFolder, documents)) {
            // Falling back to the working directory would write into the
            // game's own data folder.
            userFilesWritable = false;
            userFileDirectory.clear();
            screenshotDirectory.clear();
            userLevelDirectory.clear();
            replayDirectory.clear();
            tellPlayer("no documents folder (HOME is not set): preferences, progress, replays and screenshots "
                       "will not be saved");
            return;
        }
        // With documents "/home/user/Documents" and gameDocsDirectory "TW", base is
        // "/home/user/Documents/TW".
        baseDirectory = documents + "/" + settingText("file.gameDocsDirectory");
    }
    // The directory settings are appended with no separator: "/save" gives
    // "/home/user/Documents/TW/save". With an empty base they stand as given, relative to the data
    // folder that main makes the working directory.
    userFileDirectory = baseDirectory + settingText("save.userFileDirectory");
    screenshotDirectory = baseDirectory + settingText("file.screenshotDirectory");
    userLevelDirectory = baseDirectory + settingText("file.userLevelDirectory");
    replayDirectory = baseDirectory + settingText("file.replayDirectory");
}

void UserFiles::createUserFileDirectory() {
    if (!userFilesWritable || userFileDirectory.empty()) return;
    createDirectories(userFileDirectory);
    std::error_code error;
    // createDirectories reports nothing, so the result is checked here: the directory must exist
    // and pass access's write test for this process.
    const bool made = std::filesystem::is_directory(userFileDirectory, error);
    if (made && access(userFileDirectory.c_str(), W_OK) == 0) return;
    // Once off, every later save is skipped until setUpUserDirectories runs again.
    userFilesWritable = false;
    tellPlayer("cannot write to \"" + userFileDirectory +
               "\": preferences, progress, replays and screenshots will not be saved");
}

bool UserFiles::userFilePath(const std::string& key, std::string& path) const {
    if (!userFilesWritable) return false;
    std::string name = settingText(key);
    // On false the path argument is left unchanged; "../x" or "a/b" is refused.
    if (!isBareFileName(name)) return false;
    path = Misc::joinPath(userFileDirectory, name);
    return true;
}

void UserFiles::loadGlobalPreferences() {
    Setting::SettingManager* manager = Setting::SettingManager::getInstance();
    if (!manager) return;
    std::string path;
    // A missing file is skipped, leaving the settings as they are.
    if (userFilePath("save.globalPreferencePath", path) && isRegularFile(path)) manager->loadFile(path);
    // Runs even when nothing was loaded, so the slot is whatever "save.lastPreferencePath" holds
    // now.
    manager->set("save.preferencePath", Setting::SettingValue(settingText("save.lastPreferencePath")));
}

void UserFiles::saveGlobalPreferences() {
    std::string path;
    if (userFilePath("save.globalPreferencePath", path)) {
        writePreferenceFile("setting/globalPreferenceSaveKeys", path);
    }
}

void UserFiles::loadPreferences(Audio::GlobalAudioManager* audio) {
    Setting::SettingManager* manager = Setting::SettingManager::getInstance();
    if (!manager) return;
    std::string path;
    if (userFilePath("save.preferencePath", path) && isRegularFile(path)) manager->loadFile(path);
    if (audio) {
        for (int channel = 0; channel < 3; ++channel) {
            // Channels 0 to 2 take the volumes just loaded, without waiting for a restart.
            audio->setChannelVolume(channel, audio->readChannelVolumeSetting(channel));
        }
    }
}

void UserFiles::savePreferences() {
    std::string path;
    if (userFilePath("save.preferencePath", path)) writePreferenceFile("setting/preferenceSaveKeys", path);
}

bool UserFiles::writePreferenceFile(const std::string& keyList, const std::string& path) {
    Setting::SettingManager* manager = Setting::SettingManager::getInstance();
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!manager || !resources) return false;
    std::shared_ptr<const Resource::ResourcePathArray> keys = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, keyList));
    // A missing list, or a resource of another type, writes nothing and gives false.
    if (!keys) return false;

    // The store orders its keys, so the file lists them in key order.
    Setting::SettingFile file;
    for (std::uint32_t i = 0; i < keys->size(); ++i) {
        const std::string& key = keys->get(i);
        // Keys that are not set are left out of the file rather than written empty.
        if (manager->has(key)) file.set(key, *manager->get(key).getValue());
    }
    createParentDirectory(path);
    return file.writeFile(path);
}

void UserFiles::loadInputMapping(Input::GlobalInputManager* input) {
    if (!input) return;
    // Slot 0 is cleared first, so a reload starts from an empty mapper.
    input->clearMapper(0);
    std::string path;
    if (userFilePath("save.inputMappingPath", path) && isRegularFile(path)) {
        input->loadMappingFile(path, 0);
    } else {
        // Also used when saving is off or the name is refused; this path is only read, so it is
        // not held to a bare name.
        input->loadMappingFile(settingText("input.defaultMappingFile"), 0);
    }
}

void UserFiles::saveInputMapping(Input::GlobalInputManager* input) {
    // Without a mapper in slot 0 there is nothing to write.
    if (!input || !input->getMapper(0)) return;
    std::string path;
    if (!userFilePath("save.inputMappingPath", path)) return;
    createParentDirectory(path);
    input->getMapper(0)->writeFile(path);
}

}  // namespace TWGame
}  // namespace Project
