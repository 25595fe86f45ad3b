#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/setting/SettingValue.h"

namespace Project {
namespace Setting {

// A reader's view of one setting. The handle shares the stored value, so a
// holder that keeps it sees every later change of that key without a lookup.
//
// Invariant: the shared value is never null; every getter reads it at the
// moment of the call.
class SettingHandle {
public:
    // A value of its own that no store shares (class-wide handles start so).
    SettingHandle();
    // Shares the given value; an empty reference gives a fresh unset value.
    explicit SettingHandle(std::shared_ptr<SettingValue> value);
    // A new shared copy of the value, connected to no store.
    explicit SettingHandle(const SettingValue& value);

    std::string getString() const;
    bool isSet() const;
    bool isNumber() const;
    // The int value regardless of the number flag (0 when not a number).
    int32_t getInt() const;
    int32_t getIntOr(int32_t fallback) const;
    int32_t getNonNegativeIntOr(int32_t fallback) const;
    // The double value regardless of the number flag (0.0 when not a number).
    double getDouble() const;
    double getDoubleOr(double fallback) const;
    float getFloat() const;
    // Booleans are stored as 1 and 0; a text such as "true" reads as false.
    bool getBool() const;
    // The shared value itself, for copying it into another store.
    std::shared_ptr<const SettingValue> getValue() const;

private:
    std::shared_ptr<SettingValue> value;
};

}  // namespace Setting
}  // namespace Project
