/*
 * Forwards every read to the shared SettingValue, which the constructors keep non-null by making a
 * fresh unset value when none is given; the fallback getters test the number flag, so an unset or
 * text value yields the caller's default.
 */
#include "foundation/setting/SettingHandle.h"

#include <utility>

namespace Project {
namespace Setting {

SettingHandle::SettingHandle() : value(std::make_shared<SettingValue>()) {}

SettingHandle::SettingHandle(std::shared_ptr<SettingValue> shared) : value(std::move(shared)) {
    // An empty shared_ptr here would leave every getter dereferencing null.
    if (!value) value = std::make_shared<SettingValue>();
}

SettingHandle::SettingHandle(const SettingValue& copy)
    : value(std::make_shared<SettingValue>(copy)) {}

std::string SettingHandle::getString() const { return value->getString(); }

bool SettingHandle::isSet() const { return value->isSet(); }

bool SettingHandle::isNumber() const { return value->isNumber(); }

int32_t SettingHandle::getInt() const { return value->getInt(); }

int32_t SettingHandle::getIntOr(int32_t fallback) const {
    return value->isNumber() ? value->getInt() : fallback;
}

int32_t SettingHandle::getNonNegativeIntOr(int32_t fallback) const {
    // A negative number gives the fallback just as a non-number does: -3 with fallback 10 returns
    // 10.
    return (value->isNumber() && value->getInt() >= 0) ? value->getInt() : fallback;
}

double SettingHandle::getDouble() const { return value->getDouble(); }

double SettingHandle::getDoubleOr(double fallback) const {
    return value->isNumber() ? value->getDouble() : fallback;
}

float SettingHandle::getFloat() const { return static_cast<float>(value->getDouble()); }

bool SettingHandle::getBool() const { return value->getInt() != 0; }

std::shared_ptr<const SettingValue> SettingHandle::getValue() const { return value; }

}  // namespace Setting
}  // namespace Project
