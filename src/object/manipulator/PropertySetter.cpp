/*
 * Reads the property name, flag and default value when parsing. As targets arrive it turns link
 * texts into setting handles, and on firing it writes each stored handle to its live target under
 * that one property name.
 */
#include "object/manipulator/PropertySetter.h"

#include "foundation/setting/SettingManager.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/PropertySettable.h"

namespace Project {
namespace TWObject {

PropertySetter::PropertySetter() : propertyName(), defaultValue(), useGlobalSettings(true), targets() {}

PropertySetter::~PropertySetter() {}

Setting::SettingHandle PropertySetter::makeValue(const std::string& text) const {
    const Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    // A text also stays literal when no setting manager exists. For example, with the flag on,
    // "laser.alpha" gives that setting's own handle.
    if (useGlobalSettings && settings && settings->has(text)) return settings->get(text);
    return Setting::SettingHandle(Setting::SettingValue(text));
}

void PropertySetter::addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                               const std::string& linkData) {
    std::shared_ptr<PropertySettable> target = std::dynamic_pointer_cast<PropertySettable>(worldObject);
    if (!target) return;
    // The value is fixed now, under the flag as it was parsed. An empty link text takes the
    // default, which is still an empty handle when no "DefaultValue" was read.
    targets.pushBack(SettableEntry{target, linkData.empty() ? defaultValue : makeValue(linkData)});
}

void PropertySetter::fire() {
    visitTargets(targets, [this](const SettableEntry& entry) {
        std::shared_ptr<PropertySettable> target = entry.target.lock();
        // A target that is gone is erased from the list; live targets stay for the next firing.
        if (target) target->setProperty(propertyName, entry.value);
        return static_cast<bool>(target);
    });
}

void PropertySetter::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    TWMap::readMapObjectString(mapObject, "PropertyName", propertyName);
    TWMap::readMapObjectBool(mapObject, "UseGlobalSettings", useGlobalSettings);
    std::string text;
    if (TWMap::readMapObjectString(mapObject, "DefaultValue", text)) defaultValue = makeValue(text);
    // The base parse runs last, after this setter's own fields are read.
    Manipulator::parse(context);
}

}  // namespace TWObject
}  // namespace Project
