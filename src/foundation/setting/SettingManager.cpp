#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Setting {

namespace {

std::uint64_t lastSerial = 0;

}  // namespace

SettingManager::SettingManager(const std::string& fileName) : serial(++lastSerial) {
    // No name is no file: a store of defaults only (benchmarks, tests), not
    // a file the player could fix.
    if (!fileName.empty()) store.load(fileName, true);
}

SettingManager::~SettingManager() {}

bool SettingManager::loadFile(const std::string& fileName) { return store.load(fileName, true); }

bool SettingManager::has(const std::string& key) const { return store.has(key); }

SettingHandle SettingManager::get(const std::string& key) const {
    if (lookupListener) lookupListener(key);
    return store.get(key);
}

void SettingManager::set(const std::string& key, const SettingValue& value) {
    store.set(key, value);
}

void SettingManager::setLookupListener(const LookupListener& listener) { lookupListener = listener; }

SettingHandle findSetting(const std::string& key) {
    const SettingManager* settings = SettingManager::getInstance();
    return settings ? settings->get(key) : SettingHandle();
}

}  // namespace Setting
}  // namespace Project
