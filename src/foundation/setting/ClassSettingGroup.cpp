#include "foundation/setting/ClassSettingGroup.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Setting {

ClassSettingGroup::ClassSettingGroup(std::initializer_list<ClassSettingHandle*> handles)
    : handles(handles), bound(false) {}

void ClassSettingGroup::bindOnce() {
    if (bound) return;
    // Before the settings exist there is nothing to bind to; the flag stays
    // down so that the first construction after start-up binds.
    if (!SettingManager::hasInstance()) return;
    for (ClassSettingHandle* handle : handles) handle->bind();
    bound = true;
}

}  // namespace Setting
}  // namespace Project
