#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/setting/ClassSettingHandle.h"

namespace Project {
namespace Setting {

// The class-wide flag of handles that a class binds once for the whole run,
// at the first construction of one of its objects.
//
// Usage, all at namespace scope in the owner's source file:
//     static ClassSettingHandle maxAccel("effect.flameObject.maxFlameAccel");
//     static ClassSettingHandle brightness("effect.flameObject.brightness");
//     static ClassSettingGroup flameSettings({&maxAccel, &brightness});
// and in the constructor: flameSettings.bindOnce();
//
// Building the group only records the handles' addresses, which are fixed
// before any static object is built, so the order in which static objects of
// different files are built does not matter.
class ClassSettingGroup {
public:
    explicit ClassSettingGroup(std::initializer_list<ClassSettingHandle*> handles);

    ClassSettingGroup(const ClassSettingGroup&) = delete;
    ClassSettingGroup& operator=(const ClassSettingGroup&) = delete;

    // The first call made while a SettingManager exists binds every handle, in
    // the order given, and sets the flag; every later call with the same
    // store does nothing, so a key missing then stays unset for the run even
    // if a reload adds it. A call with another store in use binds again.
    void bindOnce();
    // Bound to the store in use.
    bool isBound() const;

private:
    std::vector<ClassSettingHandle*> handles;
    // The serial of the store bound to; 0 before the first bind.
    std::uint64_t storeSerial;
};

}  // namespace Setting
}  // namespace Project
