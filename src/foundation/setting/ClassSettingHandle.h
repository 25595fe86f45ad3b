#pragma once

#include <cstdint>
#include <string>

#include "foundation/setting/SettingHandle.h"

namespace Project {
namespace Setting {

// A setting handle shared by every object of a class, kept in static storage.
//
// It is built before the program starts and must not touch the settings then,
// so it starts on a value of its own: unset, not a number, 0, 0.0, empty text.
// The owning class binds it at run time, after the SettingManager exists; from
// then on it shares the stored value of its key and sees every later change.
//
// Two of the three binding rules live here: bind() for a handle that a class
// binds once (through a ClassSettingGroup), bindUntilNumeric() for one that
// every construction tries again while it holds no number. The third rule, a
// handle bound at the first call of one operation, is a static local built
// from findSetting(key) (SettingManager.h) and never assigned again.
//
// The game has one SettingManager for the whole run; tools and tests make
// one after another. The first two rules hold per store: a handle bound to
// an earlier store binds again to the one in use, as if the class had never
// been built before.
class ClassSettingHandle {
public:
    // Stores the key only; reads no setting.
    explicit ClassSettingHandle(const char* key);

    ClassSettingHandle(const ClassSettingHandle&) = delete;
    ClassSettingHandle& operator=(const ClassSettingHandle&) = delete;

    const std::string& getKey() const { return key; }

    // Takes the SettingManager's handle for the key. A key that is absent now
    // gives a fresh unset value, which a later load of the key does not reach.
    // Without a SettingManager nothing changes and false is returned.
    bool bind();
    // Binds only while the handle holds no number or was bound to another
    // store than the one in use; a handle that has a number of this store is
    // left alone, so a key added by a later load is picked up by the next
    // construction of the owning class.
    void bindUntilNumeric();
    // Whether bind last took the handle from the store in use.
    bool isBoundToCurrentStore() const;

    // Reads at the moment of the call, like SettingHandle.
    const SettingHandle& get() const { return handle; }
    const SettingHandle* operator->() const { return &handle; }

private:
    std::string key;
    SettingHandle handle;
    // The serial of the store bound to; 0 before the first bind.
    std::uint64_t storeSerial;
};

}  // namespace Setting
}  // namespace Project
