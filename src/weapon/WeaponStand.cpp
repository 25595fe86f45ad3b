/*
 * Keeps a weapon stand's record of the weapon it holds and turns it into what the player sees and
 * can do. parse fills the position and the weapon. addedToWorld loads the collision area,
 * skeleton, base sprite and light. updatePhase6 rebuilds the applied pose with the bob each frame,
 * and render draws that pose with the slot items. Every change to the record goes through
 * setWeapon, which rebuilds the weapon renderable and its slot entry. Activation answers come from
 * the current player's parts, fetched on each call.
 */
#include "weapon/WeaponStand.h"

#include <cmath>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/Skeleton.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/CustomSpriteRenderable.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/ActivatorCollisionObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponFactory.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

namespace {

const char* const weaponNode = "weapon";

// The two bob settings are looked up again while they hold no number, so a
// stand made before the settings were read still finds them later.
Setting::SettingHandle refetched(const Setting::SettingHandle& handle, const char* key) {
    // A handle that already holds a number is kept, so the lookup by key repeats only until it
    // succeeds.
    return handle.isNumber() ? handle : Setting::findSetting(key);
}

}  // namespace

WeaponStand::WeaponStand() {
    getRenderState().setDepth(Setting::findSetting("render.foregroundObjectDepth").getDouble());
}

WeaponStand::~WeaponStand() {}

WeaponInfo WeaponStand::weaponForMapObject(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    // An object with no type yields an empty name, which matches no stand below and so gives no
    // weapon.
    const std::string name = type ? type->getName() : std::string();
    // The option property, when it is an int; else option 0.
    auto withOption = [&mapObject](std::int32_t weaponType, const char* property) {
        int option = 0;
        // The reset keeps the option at 0 whatever a failed read may have left. Example: Polarity
        // 1 on a WeaponStandPolarityBeam gives type 3, option 1.
        if (!TWMap::readMapObjectInt(mapObject, property, option)) option = 0;
        return WeaponInfo(weaponType, option);
    };
    if (name == "WeaponStandGrappleGun") return WeaponInfo(grappleGunType);
    if (name == "WeaponStandPlatformGun") return WeaponInfo(platformGunType);
    if (name == "WeaponStandGravityCrossbow") return withOption(gravityCrossbowType, "ArrowType");
    if (name == "WeaponStandPolarityBeam") return withOption(polarityBeamType, "Polarity");
    return WeaponInfo();
}

double WeaponStand::bobOffset(double timeSeconds, double periodSeconds, double magnitude) {
    // The negated test also turns a NaN period into 0. Example: time 0.25, period 1 and magnitude
    // 10 give 10 × sin(π/2) = 10, the top of the bob; at time 0.5 the offset is back to 0.
    if (!(periodSeconds > 0.0)) return 0.0;
    return magnitude * std::sin(2.0 * 3.14159265358979323846 * timeSeconds / periodSeconds);
}

void WeaponStand::parse(TWMap::ParseContext& context) {
    position = context.mapObject->getPosition();
    // This runs before addedToWorld, so the renderable built here exists before the skeleton is
    // loaded; addedToWorld rebuilds it once more.
    setWeapon(weaponForMapObject(*context.mapObject));
}

void WeaponStand::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Spatial::ShapeList> shapes =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "weapon/stand/collision");
    // Without the shape-list resource the stand gets no activation area, and activationPoint keeps
    // its default value.
    if (shapes) {
        auto area = std::make_shared<TWObject::ActivatorCollisionObject>();
        area->setLayers(Collision::layerSetOf(Collision::ActivationLayer));
        area->addShapeList(*shapes, Math::Vector2());
        area->setPosition(position);
        setCollisionObject(area);
        registerCollisionObject(world.getCollisionManager());
        // The activation point is the centre of the list's first shape, when there is one.
        if (!shapes->isEmpty() && shapes->getShape(0)) activationPoint = shapes->getShape(0)->getCenter();
    }
    std::shared_ptr<World::WorldObject> self = getSelf().lock();
    setSelfReference(std::dynamic_pointer_cast<TWObject::Activator>(self));

    skeleton = Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/stand");
    if (skeleton) {
        baseSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "weapon/stand/base");
        if (baseSprite) {
            slotItems.set("root", Animation::PoseSlotItemPointer(
                                      std::weak_ptr<const Animation::PoseSlotItem>(baseSprite)));
        }
        // The renderable is rebuilt after the base sprite is in slotItems. Without a skeleton
        // nothing is drawn at all, because render returns early.
        rebuildWeaponRenderable();
    }
    world.addRenderable(std::weak_ptr<Render::Renderable>(std::dynamic_pointer_cast<Render::Renderable>(self)), false);

    std::shared_ptr<const Texture::Sprite> light =
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "weapon/stand/light");
    if (light) addLight(world, light);
}

void WeaponStand::addLight(World::GameWorld& world, const std::shared_ptr<const Texture::Sprite>& light) {
    // One bounds list, the sprite's bounds at the stand position, serves both light renderables.
    const Spatial::ShapeList bounds(Texture::SpriteInstance().getBounds(*light, position), "bounds");
    lightGlow = std::make_shared<Render::CustomSpriteRenderable>(light);
    lightGlow->setOrigin(position);
    lightGlow->getRenderState().setAdditiveBlend();
    lightGlow->getRenderState().setDepth(Setting::findSetting("render.lightDepth").getDouble());
    world.addBoundedRenderable(lightGlow, false, bounds, Math::Vector2());

    // The same light once more, half as strong, shading what lies behind.
    lightShade = std::make_shared<Render::CustomSpriteRenderable>(light);
    lightShade->setOrigin(position);
    lightShade->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    // This scales component 3 of the colour pack by half; the glow above is additive, and this one
    // is not.
    lightShade->getRenderState().getColorPack().scaleComponent(3, 0.5f);
    world.addBoundedRenderable(lightShade, false, bounds, Math::Vector2());
}

void WeaponStand::setWeapon(const WeaponInfo& info) {
    weaponInfo = info;
    // Each change of the record rebuilds the renderable, so a gate filling the stand makes its new
    // weapon appear at once.
    rebuildWeaponRenderable();
}

bool WeaponStand::hasWeapon() const { return weaponInfo.type != noWeaponType; }

void WeaponStand::rebuildWeaponRenderable() {
    weaponRenderable = createWeaponRenderable(weaponInfo.type);
    if (weaponRenderable) weaponRenderable->setOption(weaponInfo);
    // slotItems holds only a weak pointer, so the member shared pointer keeps the renderable
    // alive. With no renderable the slot entry is removed, so the previous weapon stops being
    // drawn.
    if (weaponRenderable) {
        slotItems.set(weaponNode, Animation::PoseSlotItemPointer(
                                      std::weak_ptr<const Animation::PoseSlotItem>(weaponRenderable)));
    } else {
        slotItems.remove(weaponNode);
    }
}

Math::Vector2 WeaponStand::getWeaponPosition() const {
    const Animation::NodeProperties* node = appliedPose.findNode(weaponNode);
    // This uses the pose applied in the last updatePhase6. Example: position (10, 5) and a node
    // translation of (0, 2) give (10, 7).
    return node ? position + node->getRenderTransform().getTranslation() : position;
}

void WeaponStand::updatePhase6(World::PhaseContext& context) {
    if (!skeleton) return;
    bobPeriodSeconds = refetched(bobPeriodSeconds, "weaponStand.bobPeriodSeconds");
    bobMagnitude = refetched(bobMagnitude, "weaponStand.bobMagnitude");
    // Starting from the default pose every frame keeps the bob from accumulating: each frame's
    // offset replaces the last instead of adding to it.
    Animation::Pose pose(skeleton->getDefaultPose());
    if (Animation::NodeProperties* node = pose.findNode(weaponNode)) {
        const World::GameWorld* world = World::GameWorld::getInstance();
        const double seconds = world ? world->getTime().getSeconds() : 0.0;
        node->transform.translate(
            Math::Vector2(0.0, bobOffset(seconds, bobPeriodSeconds.getDouble(), bobMagnitude.getDouble())));
    }
    Animation::AppliedPose::build(pose, *skeleton, appliedPose);
    const Animation::NodeProperties* weapon = appliedPose.findNode(weaponNode);
    if (weaponRenderable && weapon) {
        weaponRenderable->update(PoseSlotDrawState(position, weapon->getRenderTransform(), context.getTime()));
    }
}

bool WeaponStand::canActivate() const {
    std::shared_ptr<TWPlayer::PlayerState> state =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    if (!state || !weapons || !state->isNormalOrAimingZapper()) return false;
    // Equality compares both type and option. Example: a stand holding a crossbow with option 0
    // can be activated by a player holding a crossbow with option 1, but not by one holding option
    // 0.
    return weapons->getActiveWeaponInfo() != weaponInfo;
}

void WeaponStand::activate() {
    std::shared_ptr<TWPlayer::PlayerState> state =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
    std::shared_ptr<WeaponStand> self = std::dynamic_pointer_cast<WeaponStand>(getSelf().lock());
    // The stand passes itself as a WeaponStand; without a player state nothing happens.
    if (state && self) state->tryUseWeaponStand(self);
}

std::string WeaponStand::getPrompt() const {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<Weapon> active = weapons ? weapons->getActiveWeapon() : nullptr;
    if (hasWeapon()) {
        // Swap needs both the active and the second weapon; with only one weapon, or none, the
        // stand offers Pick up.
        const bool bothSlotsFull = active && weapons->getSecondWeapon();
        return (bothSlotsFull ? "Swap for " : "Pick up ") + weaponTypeName(weaponInfo.type);
    }
    return active ? "Place " + weaponTypeName(active->getWeaponType()) : std::string();
}

void WeaponStand::render(Render::RenderingInterface& renderer) {
    if (!skeleton) return;
    poseRenderer.setTextureBinder(&renderer);
    poseRenderer.setColorApplier(&renderer);
    poseRenderer.setOffset(position);
    poseRenderer.setPose(&appliedPose);
    poseRenderer.setSlotItems(&slotItems);
    poseRenderer.render();
    // The renderer pointers are cleared after drawing, so poseRenderer holds none between calls.
    poseRenderer.setTextureBinder(nullptr);
    poseRenderer.setColorApplier(nullptr);
}

TWMap::CreatedObject createWeaponStand(const Map::MapObject&) {
    // The map object is not read here; the stand's data comes from parse.
    return TWMap::makeCreatedObject(std::make_shared<WeaponStand>());
}

}  // namespace TWWeapon
}  // namespace Project
