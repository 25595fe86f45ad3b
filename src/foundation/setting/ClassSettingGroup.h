#pragma once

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
    // the order given, and sets the flag; every later call does nothing, so a
    // key missing then stays unset for the run even if a reload adds it.
    void bindOnce();
    bool isBound() const { return bound; }

private:
    std::vector<ClassSettingHandle*> handles;
    bool bound;
};

}  // namespace Setting
}  // namespace Project
