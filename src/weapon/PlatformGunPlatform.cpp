/*
 * Builds one platform of the platform gun as a static body from a shared shape list, keeps all its
 * fixtures sensors until trySolidify finds no touching contact, and draws it with a pulse driven
 * by world time. The sensor field is the state that links physics and drawing: while it is set,
 * only a faint border is drawn; once it is cleared, the fill appears and the border is opaque.
 * Solidifying needs requestSolid first, and nothing here sets sensor back to true.
 */
#include "weapon/PlatformGunPlatform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "weapon/PlatformKindColorPack.h"

namespace Project {
namespace TWWeapon {

namespace {

// Walks the whole fixture list, so every fixture the shape list added switches together.
void setSensor(Physics::PhysicsBody& body, bool sensor) {
    for (b2Fixture* fixture = body.getB2Body()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
}

}  // namespace

// sensor starts true and solidRequested false, so the platform cannot turn solid before the gun
// first asks.
PlatformGunPlatform::PlatformGunPlatform(const Math::Vector2& position, int kind)
    : sensor(true),
      solidRequested(false),
      kind(kind),
      platformShapes(Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType,
                                                                   "weapon/platformGun/platform")),
      fill(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "weapon/platformGun/platform/fill")),
      border(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "weapon/platformGun/platform/border")) {
    World::GameWorld* world = World::GameWorld::getInstance();
    // With no shapes or no world, body stays empty; trySolidify and render then return at once,
    // leaving an inert object.
    if (!platformShapes || !world) return;
    Physics::BodyDef def;
    def.setType(b2_staticBody);
    def.setPosition(position);
    body = world->getPhysicsWorld().createBody(def);
    if (!body) return;
    body->addShapeList(*platformShapes);
    addBody(body);
    // This call comes after addShapeList, so the fixtures exist and all of them become sensors
    // before the first physics step.
    setSensor(*body, true);
}

PlatformGunPlatform::~PlatformGunPlatform() {}

void PlatformGunPlatform::trySolidify() {
    // Each guard means waiting or doing nothing: already solid, not yet requested, or no live
    // body. Nothing resets solidRequested, so after one request every later call tries again until
    // it succeeds.
    if (!sensor || !solidRequested || !body || !body->isValid()) return;
    for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) {
        // Box2D still builds contacts for sensor fixtures and reports them as touching while they
        // overlap. An overlapping player or prop therefore keeps the platform a sensor for another
        // step, and one such contact is enough.
        if (edge->contact->IsEnabled() && edge->contact->IsTouching()) return;
    }
    sensor = false;
    setSensor(*body, false);
}

float PlatformGunPlatform::pulseAlpha(float seconds, float periodSeconds, float baseAlpha) {
    // The negated comparison also sends a NaN period to the steady 1.
    if (!(periodSeconds > 0.0f)) return 1.0f;
    const float phase = seconds / periodSeconds * 6.2831855f;
    // (sin+1)/2 runs from 0 to 1 and is scaled into the range base..1. With base 0.4 and period 2
    // s: at t 0.5 s the phase is π/2, so alpha is 0.4 + 1·0.6 = 1; at t 1.5 s, sin is −1, so alpha
    // is 0.4.
    return baseAlpha + (std::sin(phase) + 1.0f) / 2.0f * (1.0f - baseAlpha);
}

void PlatformGunPlatform::render(Render::RenderingInterface& renderer) {
    if (!platformShapes || !body || !body->isValid()) return;
    const World::GameWorld* world = World::GameWorld::getInstance();
    // Without a world the time is 0, so sin is 0 and the pulse holds at base + (1−base)/2.
    const float seconds = world ? static_cast<float>(world->getTime().getSeconds()) : 0.0f;
    // Both settings are looked up on every render, so a changed value shows on the next frame.
    const float pulse =
        pulseAlpha(seconds, Setting::findSetting("platformGun.platform.pulsatePeriodSecs").getFloat(),
                   Setting::findSetting("platformGun.platform.pulsateBaseAlpha").getFloat());
    // A sensor shows only a faint border until it turns solid.
    const float borderAlpha = sensor ? pulse * 0.25f : 1.0f;
    const Math::Vector2 position = body->getPosition();

    renderer.setVertexGlowColor(OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    OpenGL::ColorPack pack = platformKindColorPack(kind);
    // The sprites are white: the kind's colour tints them, at the same
    // alpha as their glow.
    OpenGL::Color tint = pack.getMainColor();
    if (!sensor && fill && renderer.bindSprite(fill.get())) {
        // Clamped to 0..1 because a base alpha outside that range would carry the pulse past it.
        const float alpha = std::min(1.0f, std::max(0.0f, pulse));
        pack.setGlowFactor(pack.getGlowFactor(), alpha);
        renderer.applyGlowFactor(pack.getGlowFactor());
        tint.setAlpha(alpha);
        renderer.applyColor(tint);
        Texture::drawSpriteQuad(*fill, position);
    }
    // The border is drawn after the fill, on top of it, for sensor and solid platforms alike.
    if (border && renderer.bindSprite(border.get())) {
        pack.setGlowFactor(pack.getGlowFactor(), borderAlpha);
        renderer.applyGlowFactor(pack.getGlowFactor());
        tint.setAlpha(borderAlpha);
        renderer.applyColor(tint);
        Texture::drawSpriteQuad(*border, position);
    }
}

}  // namespace TWWeapon
}  // namespace Project
