#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingFile.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"

namespace Project {
namespace Setting {

// The game's one source of configuration. The entry point builds it from
// "config.ini", registers it and releases it last; preference files and
// reloads are read into the same store, which only grows and changes in place.
class SettingManager : public Misc::Singleton<SettingManager> {
public:
    // Loads the file as loadFile does; a missing file leaves the store empty
    // and the game runs on the defaults given at each call site. An empty
    // name reads nothing and tells nothing.
    explicit SettingManager(const std::string& fileName);
    ~SettingManager() override;

    SettingManager(const SettingManager&) = delete;
    SettingManager& operator=(const SettingManager&) = delete;

    // False when the file cannot be read (the store is then unchanged). Keys
    // in the file take their new values in place; all others keep theirs.
    // These files are the player's to edit: what of them is skipped, or a
    // file that exists but cannot be read, is told on stderr.
    bool loadFile(const std::string& fileName);
    bool has(const std::string& key) const;
    // Shares the stored value, so the handle sees later changes of the key; an
    // absent key gives a handle on an unset value that later sets never reach.
    SettingHandle get(const std::string& key) const;
    // Every handle on the key sees the new value.
    void set(const std::string& key, const SettingValue& value);

    // Told the key of every lookup through get (findSetting included), for
    // the lookup counts the main loop's debug display reads. An empty
    // listener (the default) is told nothing.
    typedef std::function<void(const std::string& key)> LookupListener;
    void setLookupListener(const LookupListener& listener);

    // Tells this store from every other made in the run (the game makes
    // one; tools and tests make many, one after the other, and a new one
    // may take the address of one gone). Never 0.
    std::uint64_t getSerial() const { return serial; }

private:
    std::uint64_t serial;
    SettingFile store;
    LookupListener lookupListener;
};

// The running settings' handle on key: shared with the store when the key
// exists, a fresh unset value when it does not or when no settings are
// registered (tools and tests), so every getter falls back to its default.
SettingHandle findSetting(const std::string& key);

}  // namespace Setting
}  // namespace Project
