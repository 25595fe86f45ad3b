#include "effect/GameParticleTypes.h"

#include <cmath>

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/PointParticleType.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWRender {

namespace {

typedef Particle::SpriteArrayParticleType::SpriteList SpriteList;

double number(const std::string& type, const std::string& key) {
    return Setting::findSetting("particle." + type + "." + key).getDouble();
}

Timing::Time milliseconds(const std::string& type, const std::string& key) {
    return Timing::Time(Setting::findSetting("particle." + type + "." + key).getInt());
}

// The sprites of the folder; none without resources.
SpriteList spritesIn(const std::string& directory) {
    SpriteList list;
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    const Resource::ResourceMap* sprites = resources ? resources->getResourceMap(Resource::spriteType) : nullptr;
    if (sprites) collectSpritesInDirectory(*sprites, directory, list);
    return list;
}

void addType(const std::shared_ptr<Particle::BaseParticleType>& type) {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (particles) particles->addParticleType(type);
}

// The speed range [av - var, av + var], world units per second.
void setSpeed(Particle::BaseParticleType& type) {
    type.setSpeedAverage(number(type.getName(), "speedRangeAv"), number(type.getName(), "speedRangeVar"));
}

// A lifetime of exactly lifetimeAv.
void setExactLifetime(Particle::BaseParticleType& type) {
    const Timing::Time lifetime = milliseconds(type.getName(), "lifetimeAv");
    type.setLifetimeRange(lifetime, lifetime);
}

// [lifetimeMin, lifetimeMax], put in order.
void setLifetimeRange(Particle::BaseParticleType& type) {
    type.setLifetimeRange(milliseconds(type.getName(), "lifetimeMin"), milliseconds(type.getName(), "lifetimeMax"));
}

// Rotation speeds over [-v, +v], v in degrees per second. The framework
// draws a rate as low + share * r with r in [0, 1], so the terms are -v and
// 2v.
void setRotationRange(Particle::SpriteArrayParticleType& type) {
    const double v = std::fabs(Math::degreesToRadians(number(type.getName(), "rotPerSecVarDeg")));
    type.setRotationRateTerms(Math::AngleDelta(-v), Math::AngleDelta(2.0 * v));
}

// Both axes scaled over [av - var, av + var] by one draw.
void setScaleRange(Particle::SpriteArrayParticleType& type) {
    const double average = number(type.getName(), "scaleRangeAv");
    const double variation = number(type.getName(), "scaleRangeVar");
    type.setScaleAverage(Math::Vector2(average, average), Math::Vector2(variation, variation));
}

// A scale rate of exactly scaleRateAv on both axes: the draw's low term is
// the rate and its share 0.
void setExactScaleRate(Particle::SpriteArrayParticleType& type) {
    const double rate = number(type.getName(), "scaleRateAv");
    type.setScaleRateTerms(Math::Vector2(rate, rate), Math::Vector2());
}

void registerEmberType() {
    auto type = std::make_shared<Particle::PointParticleType>("ember");
    const OpenGL::Color orange(OpenGL::Color::orange, 1.0f);
    type->getColorPack().setMainColor(orange);
    type->getLightingColors().setGlowColor(orange);
    type->setPointSize(2.0f);
    setSpeed(*type);
    setExactLifetime(*type);
    type->setFadeOutStart(0.5);
    addType(type);
}

void registerPlatformGasType() {
    auto type = std::make_shared<Particle::SpriteArrayParticleType>("platGas");
    type->setSprites(spritesIn("effect/platformDenialGas"));
    setSpeed(*type);
    setExactLifetime(*type);
    // In over the first half of its life, out over the second.
    type->setFadeInEnd(0.5);
    type->setFadeOutStart(0.5);
    setRotationRange(*type);
    setScaleRange(*type);
    addType(type);
}

void registerPlatformGasFlameType() {
    auto type = std::make_shared<Particle::SpriteArrayParticleType>("platGasFlame");
    type->setSprites(spritesIn("effect/flameParticle"));
    setSpeed(*type);
    setExactLifetime(*type);
    type->setFadeInEnd(0.25);
    type->setFadeOutStart(0.5);
    // Flames start upright.
    type->setRotationSpread(Math::AngleDelta(0.0));
    setScaleRange(*type);
    setExactScaleRate(*type);
    addType(type);
}

// The two smokes share one sprite list and differ in colour and settings.
void registerSmokeType(const std::string& name, const SpriteList& sprites, const OpenGL::ColorPack& colors) {
    auto type = std::make_shared<Particle::SpriteArrayParticleType>(name);
    type->setSprites(sprites);
    type->getColorPack() = colors;
    setSpeed(*type);
    setLifetimeRange(*type);
    setRotationRange(*type);
    type->setFadeInEnd(0.0);
    type->setFadeOutStart(0.5);
    setScaleRange(*type);
    setExactScaleRate(*type);
    addType(type);
}

void registerSmokeTypes() {
    const SpriteList smoke = spritesIn("effect/smoke");

    OpenGL::ColorPack radial;
    radial.setAllColors(OpenGL::Color("#f37639"));
    OpenGL::Color glow = radial.getGlowFactor();
    glow.setAlpha(glow.getAlpha() * 0.5f);
    radial.setColor(OpenGL::ColorPack::glowFactorIndex, glow);
    registerSmokeType("explodeRadSmoke", smoke, radial);

    OpenGL::ColorPack plain;
    plain.setMainColor(OpenGL::Color("#e4e4e4"));
    plain.setGlowFactor(OpenGL::Color(OpenGL::Color::orange, 1.0f), 0.25f);
    registerSmokeType("explodeSmoke", smoke, plain);
}

}  // namespace

void registerGameParticleTypes() {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (!particles) return;
    particles->addParticleLayer("fg");
    particles->addParticleLayer("bg");
    registerGrappleSparksType();
    registerEmberType();
    registerPlatformGasType();
    registerPlatformGasFlameType();
    registerSmokeTypes();
}

void registerGrappleSparksType() {
    auto type = std::make_shared<Particle::SpriteArrayParticleType>("grappleSparks");
    type->setSprites(spritesIn("effect/spark"));
    type->getColorPack().setAllColors(OpenGL::Color(Setting::findSetting("particle.grappleSparks.color").getString()));
    type->setAlignToVelocity(true);
    setSpeed(*type);
    setLifetimeRange(*type);
    type->setFadeOutStart(0.5);
    // Stretched along the motion: x over [0, 2], y over [av - var, av + var],
    // both by one draw.
    type->setScaleAverage(Math::Vector2(1.0, number("grappleSparks", "scaleRangeAv")),
                          Math::Vector2(1.0, number("grappleSparks", "scaleRangeVar")));
    addType(type);
}

bool collectSpritesInDirectory(const Resource::ResourceMap& sprites, const std::string& directory,
                               Container::Vector<std::shared_ptr<const Texture::Sprite>>& list) {
    return sprites.getChildResourceValues<Texture::Sprite>(directory, list);
}

}  // namespace TWRender
}  // namespace Project
