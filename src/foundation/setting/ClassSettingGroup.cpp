#include "foundation/setting/ClassSettingGroup.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Setting {

ClassSettingGroup::ClassSettingGroup(std::initializer_list<ClassSettingHandle*> handles)
    : handles(handles), storeSerial(0) {}

void ClassSettingGroup::bindOnce() {
    // Before the settings exist there is nothing to bind to; the flag stays
    // down so that the first construction after start-up binds.
    const SettingManager* settings = SettingManager::getInstance();
    if (settings == nullptr || storeSerial == settings->getSerial()) return;
    for (ClassSettingHandle* handle : handles) handle->bind();
    storeSerial = settings->getSerial();
}

bool ClassSettingGroup::isBound() const {
    const SettingManager* settings = SettingManager::getInstance();
    return settings != nullptr && storeSerial == settings->getSerial();
}

}  // namespace Setting
}  // namespace Project
