/*
 * Draws the polarity beam gun each frame from the state the gun last set. The constructor looks up
 * the sprites, the barrel point of the gun's skeleton and the tuning settings once. draw paints
 * the beam first when it is on, then the body sprite over it, tinted by a white glow whose alpha
 * depends on firing. drawBeam builds a textured quad strip from the barrel to beamEnd, widened and
 * brightened by a sine pulse of game time, fading in over its first stretch, then a white disc at
 * its end.
 */
#include "weapon/PolarityBeamRenderable.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/LightingColors.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "weapon/PolarityColor.h"

namespace Project {
namespace TWWeapon {

namespace {

std::shared_ptr<const Texture::Sprite> findSprite(const char* name) {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
}

Setting::SettingHandle handle(const char* key) { return Setting::findSetting(key); }

const double twoPi = 6.283185307179586;

}  // namespace

// Any resource that is not found leaves its sprite empty; draw and drawBeam test the sprites
// before using them.
PolarityBeamRenderable::PolarityBeamRenderable()
    : beamSprite(findSprite("weapon/polarityBeam/beamEffect")),
      red(false),
      firing(false),
      beamAlpha(1.0f),
      beamOn(false),
      beamOffset(0.0),
      defaultGlowAlpha(handle("polarityBeam.defaultGlowAlpha")),
      firingGlowAlpha(handle("polarityBeam.firingGlowAlpha")),
      beamFadeInDist(handle("polarityBeam.beamFadeInDist")),
      beamPulsatePeriodSecs(handle("polarityBeam.beamPulsatePeriodSecs")),
      beamPulsateMagnitude(handle("polarityBeam.beamPulsateMagnitude")) {
    bodySprites[0] = findSprite("weapon/polarityBeam/bodyBlue");
    bodySprites[1] = findSprite("weapon/polarityBeam/bodyRed");
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/polarityBeam");
    // The barrel's translation is read once from the skeleton's default pose; drawBeam maps it
    // through each frame's transform to find where the beam starts.
    if (skeleton) {
        barrelOffset = Animation::AppliedPose::computeNodeTransform(skeleton->getDefaultPose(), *skeleton, "barrel", "")
                           .getTranslation();
    }
}

PolarityBeamRenderable::~PolarityBeamRenderable() {}

// Wraps the offset into [0, width): with a width of 64, 130 becomes 2 and -10 becomes -10 + 64 =
// 54. A non-finite value resets to 0, and with no sprite or a zero width the value is stored as
// given.
void PolarityBeamRenderable::setBeamOffset(double value) {
    const double width = beamSprite ? beamSprite->getTextureWidth() : 0.0;
    if (!std::isfinite(value)) {
        beamOffset = 0.0;
    } else if (width > 0.0) {
        beamOffset = std::fmod(value, width);
        if (beamOffset < 0.0) beamOffset += width;
    } else {
        beamOffset = value;
    }
}

void PolarityBeamRenderable::setOption(const WeaponInfo& info) { red = info.option == 1; }

// The negated test also returns 1 for a NaN period. Example: magnitude 0.2, period 2 s, t = 0.5 s
// gives sin(pi/2) = 1, so the factor is 1.2.
double PolarityBeamRenderable::pulseAt(double seconds, double magnitude, double period) {
    if (!(period > 0.0)) return 1.0;
    return 1.0 + magnitude * std::sin(twoPi * seconds / period);
}

// Nothing is drawn without both a binder and an applier; a sprite that fails to bind is skipped
// rather than drawn untextured.
void PolarityBeamRenderable::draw(const Animation::PoseSlotDrawInfo& info) const {
    if (!info.binder || !info.applier) return;
    if (beamOn && beamSprite && info.binder->bindSprite(beamSprite.get())) drawBeam(info);
    // Index 1 holds the red body and index 0 the blue one, as the constructor fills them.
    const std::shared_ptr<const Texture::Sprite>& body = bodySprites[red ? 1 : 0];
    if (body && info.binder->bindSprite(body.get())) {
        OpenGL::ColorPack pack;
        pack.setGlowFactor(OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f),
                           firing ? firingGlowAlpha.getFloat() : defaultGlowAlpha.getFloat());
        info.applier->applyColorPack(pack);
        Texture::SpriteInstance instance;
        instance.pushTransform(info.transform);
        instance.draw(*body, info.position);
    }
}

void PolarityBeamRenderable::drawBeam(const Animation::PoseSlotDrawInfo& info) const {
    const Math::Vector2 start = info.position + info.transform.applyToPoint(barrelOffset);
    Math::Vector2 dir = beamEnd - start;
    const double len = dir.length();
    // A beam with no length has no direction: there is nothing to draw.
    if (!(len > 0.0)) {
        // The sprite bound by draw is released on this early path too.
        info.binder->unbind();
        return;
    }
    dir = dir * (1.0 / len);
    const World::GameWorld* world = World::GameWorld::getInstance();
    const double seconds = world ? world->getTime().getSeconds() : 0.0;
    const double pulse = pulseAt(seconds, beamPulsateMagnitude.getDouble(), beamPulsatePeriodSecs.getDouble());
    // (-y, x) is dir turned a quarter turn, so the strip's half width lies across the beam and
    // grows and shrinks with the pulse.
    const Math::Vector2 halfWidth = Math::Vector2(-dir.y(), dir.x()) * (beamSprite->getHeight() * 0.5 * pulse);

    OpenGL::ColorPack pack;
    pack.setAllColors(polarityColor(red));
    // Only components 0 to 2 (colour) are scaled, by 1.5 x pulse (1.5 at pulse 1); component 3,
    // alpha, is set per vertex pair below.
    for (int component = 0; component < 3; ++component) {
        pack.scaleComponent(component, static_cast<float>(1.5 * pulse));
    }

    const double fadeIn = beamFadeInDist.getDouble();
    // With fadeIn 100 and a beam 250 long, three vertex pairs are drawn: alpha 0 at the barrel,
    // beamAlpha at 100 and at the end. With a beam 40 long only two pairs are drawn, and the end
    // gets 40 / 100 = 0.4 of beamAlpha.
    const bool fadesWithin = fadeIn <= len;
    const Math::Vector2 fadeEnd = fadesWithin ? start + dir * fadeIn : beamEnd;
    const double fadeLen = fadesWithin ? fadeIn : len;
    const float endAlpha = fadesWithin ? beamAlpha : static_cast<float>(len / fadeIn) * beamAlpha;
    // A width of 1 stands in for a non-positive texture width, so the divisions below never divide
    // by zero; u0 shifts the texture by the scroll offset.
    const double w = beamSprite->getTextureWidth() > 0.0 ? beamSprite->getTextureWidth() : 1.0;
    const double u0 = beamOffset / w;

    auto vertexPair = [&](double u, const Math::Vector2& at) {
        glTexCoord2d(u, 0.0);
        glVertex2d(at.x() - halfWidth.x(), at.y() - halfWidth.y());
        glTexCoord2d(u, 1.0);
        glVertex2d(at.x() + halfWidth.x(), at.y() + halfWidth.y());
    };
    // The third pair, drawn only when the fade ends inside the beam, keeps the endAlpha pack
    // applied before the second pair.
    glBegin(GL_QUAD_STRIP);
    pack.setComponent(3, 0.0f);
    info.applier->applyColorPack(pack);
    vertexPair(u0, start);
    pack.setComponent(3, endAlpha);
    info.applier->applyColorPack(pack);
    vertexPair(u0 + fadeLen / w, fadeEnd);
    if (fadesWithin) vertexPair(u0 + len / w, beamEnd);
    glEnd();
    // Unbinding here keeps the beam's texture off the disc drawn next.
    info.binder->unbind();

    // The disc where the beam meets its target glows white.
    OpenGL::LightingColors lighting;
    lighting.setGlowColor(OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    info.applier->applyLightingColors(lighting);
    // The disc's radius is 1.5 x the beam sprite's height, scaled by the same pulse as the beam's
    // width.
    OpenGL::drawCircle(beamEnd, beamSprite->getHeight() * 1.5 * pulse, true, 64);
}

}  // namespace TWWeapon
}  // namespace Project
