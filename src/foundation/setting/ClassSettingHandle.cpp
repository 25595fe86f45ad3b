#include "foundation/setting/ClassSettingHandle.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Setting {

ClassSettingHandle::ClassSettingHandle(const char* key) : key(key) {}

bool ClassSettingHandle::bind() {
    const SettingManager* settings = SettingManager::getInstance();
    if (settings == nullptr) return false;
    handle = settings->get(key);
    return true;
}

void ClassSettingHandle::bindUntilNumeric() {
    if (!handle.isNumber()) bind();
}

}  // namespace Setting
}  // namespace Project
