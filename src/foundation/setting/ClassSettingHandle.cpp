/*
 * Binds a class-wide handle to the registered SettingManager's stored value and records that
 * store's serial, which isBoundToCurrentStore compares against the serial of the store in use.
 */
#include "foundation/setting/ClassSettingHandle.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Setting {

ClassSettingHandle::ClassSettingHandle(const char* key) : key(key), storeSerial(0) {}

bool ClassSettingHandle::bind() {
    const SettingManager* settings = SettingManager::getInstance();
    if (settings == nullptr) return false;
    handle = settings->get(key);
    storeSerial = settings->getSerial();
    return true;
}

void ClassSettingHandle::bindUntilNumeric() {
    // Rebinds when either test fails, so a number taken from an earlier store is replaced too.
    if (!handle.isNumber() || !isBoundToCurrentStore()) bind();
}

bool ClassSettingHandle::isBoundToCurrentStore() const {
    const SettingManager* settings = SettingManager::getInstance();
    return settings != nullptr && storeSerial == settings->getSerial();
}

}  // namespace Setting
}  // namespace Project
