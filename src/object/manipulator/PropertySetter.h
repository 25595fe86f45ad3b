#pragma once

#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/setting/SettingHandle.h"
#include "object/manipulator/TriggerManipulator.h"

namespace Project {
namespace TWObject {

class PropertySettable;

// Sets the property "PropertyName" of its targets that let their parameters
// be set, when it fires: each to its link's data, or, when the link carries
// none, to "DefaultValue". A value text that names a setting key takes that
// setting's live value when "UseGlobalSettings" is true (the default), else
// it is taken literally, a number when it reads as one.
class PropertySetter : public TriggerManipulator {
public:
    struct SettableEntry {
        std::weak_ptr<PropertySettable> target;
        Setting::SettingHandle value;
    };

    PropertySetter();
    ~PropertySetter() override;

    void addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                   const std::string& linkData) override;
    void fire() override;
    // "PropertyName", "UseGlobalSettings" and "DefaultValue", each when
    // present. The flag is read first, so that it decides how the default
    // value's text is taken, as it does for the links' texts.
    void parse(TWMap::ParseContext& context) override;

    // The value a text stands for under the current flag.
    Setting::SettingHandle makeValue(const std::string& text) const;

    const std::string& getPropertyName() const { return propertyName; }
    const Setting::SettingHandle& getDefaultValue() const { return defaultValue; }
    std::uint32_t getTargetCount() const { return targets.size(); }

private:
    std::string propertyName;
    Setting::SettingHandle defaultValue;
    bool useGlobalSettings;
    Container::List<SettableEntry> targets;
};

}  // namespace TWObject
}  // namespace Project
