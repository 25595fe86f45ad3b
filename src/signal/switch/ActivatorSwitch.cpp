/*
 * A back-wall switch that the player toggles through an activation collision area, built from a
 * shape list when the switch enters the world. Its parse adds a tooltip property to the drawn
 * switch's parameters. Activation flips the state only while the switch accepts use, then plays
 * the sound of the new state. The prompt falls back to a verb chosen by switch type.
 */
#include "signal/switch/ActivatorSwitch.h"

#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/ShapeList.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/ActivatorCollisionObject.h"

namespace Project {
namespace TWObject {

ActivatorSwitch::ActivatorSwitch()
    : tooltip(std::make_shared<Property::StringProperty>("Tooltip", std::string())), sounds("switch/activator") {
    addProperty(tooltip);
}

ActivatorSwitch::~ActivatorSwitch() {}

double ActivatorSwitch::getRenderDepth() const { return Setting::findSetting("render.backObjectDepth").getDouble(); }

void ActivatorSwitch::parse(TWMap::ParseContext& context) {
    BaseSymbolRenderedSwitch::parse(context);
    TWMap::assignMapObjectProperty(*context.mapObject, *tooltip);
}

void ActivatorSwitch::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Spatial::ShapeList> shapes =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "object/switch/activator");
    // Without the shape list no activation area is made or registered, but the switch is still
    // drawn and given its self reference.
    if (shapes) {
        auto area = std::make_shared<ActivatorCollisionObject>();
        area->setLayers(Collision::layerSetOf(Collision::ActivationLayer));
        area->addShapeList(*shapes, Math::Vector2());
        // The area's shapes are added at the origin and the whole area is moved to the switch's
        // position.
        area->setPosition(getPosition());
        setCollisionObject(area);
        registerCollisionObject(world.getCollisionManager());
    }
    setSelfReference(std::dynamic_pointer_cast<Activator>(getSelf().lock()));
    BaseSymbolRenderedSwitch::addedToWorld(world);
}

bool ActivatorSwitch::canActivate() const { return acceptsUse(); }

void ActivatorSwitch::activate() {
    // The check is repeated here, so a call while the switch refuses use changes nothing and plays
    // no sound.
    if (!canActivate()) return;
    setOn(!isOn());
    playSwitchSound(isOn());
}

void ActivatorSwitch::playSwitchSound(bool on) { sounds.play(on, getPosition()); }

std::string ActivatorSwitch::getPrompt() const {
    // A non-empty tooltip wins; an empty one falls through to the verb, and a type outside the
    // three gives an empty prompt.
    if (!tooltip->getValue().empty()) return tooltip->getValue();
    switch (getSwitchType()) {
        case Toggle:
            return "Toggle";
        case Permanent:
            return "Turn On";
        case Button:
            return "Press";
        default:
            return std::string();
    }
}

}  // namespace TWObject
}  // namespace Project
