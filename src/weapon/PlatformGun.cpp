/*
 * The platform gun keeps at most one platform per kind, indexed 0 and 1: primary fire makes kind 0
 * and secondary fire makes kind 1. A shot succeeds only while the player stands on a fixture with
 * the ground category bit and the platform's box at the aim point overlaps nothing on the
 * platform-denial layer; that overlap test is cached for each aim point. Creating a platform first
 * destroys the one of the same kind, with its sound and outline effect. Each forces pass asks the
 * platforms to become solid, and each logic pass lets them try. The HUD draws a placement preview
 * with jump-height guide lines, plus arrows pointing to platforms outside the camera's view, which
 * is read back from the GL matrices.
 */
#include "weapon/PlatformGun.h"

#include <GL/glew.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "effect/EffectDrawHelpers.h"
#include "effect/FadingLineEffect.h"
#include "effect/RenderEffect.h"
#include "foundation/audio/Sound.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/texture/Sprite.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAudio.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"
#include "signal/trigger/ViewHeightControl.h"
#include "weapon/PlatformDestroyEffect.h"
#include "weapon/PlatformGunPlatform.h"
#include "weapon/PlatformGunRenderable.h"
#include "weapon/PlatformKindColorPack.h"
#include "weapon/ReticuleRequest.h"

namespace Project {
namespace TWWeapon {

namespace {

// The filter bit that a player's ground fixture must share for the gun to fire.
const std::uint16_t groundCategory = 128;

// Read on every call, so a changed setting takes effect at once.
double setting(const char* key) { return Setting::findSetting(key).getDouble(); }

// The current player's weapon state; this may be null, and every caller checks for that.
std::shared_ptr<TWPlayer::PlayerWeaponState> weaponState() {
    return TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
}

// The world view the camera shows now, read back from GL: the HUD draws the
// gun's parts while the camera's matrices are in force, and the gun sits
// below the game display that owns the camera.
struct CurrentView {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    double pixelsPerUnit = 0.0;
    // A view stays invalid when the viewport or matrices cannot give a world box; callers then
    // draw nothing.
    bool valid = false;
    Math::Vector2 center() const { return Math::Vector2((minX + maxX) / 2.0, (minY + maxY) / 2.0); }
    bool contains(const Math::Vector2& p) const {
        return p.x() >= minX && p.x() <= maxX && p.y() >= minY && p.y() <= maxY;
    }
};

CurrentView currentView() {
    CurrentView view;
    GLdouble projection[16], modelView[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A zero-height viewport would make pixelsPerUnit divide by zero.
    if (viewport[3] <= 0) return view;
    // The camera's projection is centred on nothing: where it looks is in
    // the model-view matrix (its look-at), so the two together map a world
    // point (x, y, 0) to the screen's [-1, 1] square, orthographically:
    // (a x + b y + tx, c x + d y + ty). Column-major, as GL keeps them.
    auto both = [&](int row, int column) {
        double sum = 0.0;
        // Entry (row, column) of projection × model-view. Both matrices are column-major, so
        // P[row][k] is projection[k*4+row] and M[k][column] is modelView[column*4+k].
        for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelView[column * 4 + k];
        return sum;
    };
    // a, b, c and d are the 2×2 linear part for x and y, and tx and ty come from the translation
    // column (index 3). The z terms drop out because world points have z = 0.
    const double a = both(0, 0), b = both(0, 1), tx = both(0, 3);
    const double c = both(1, 0), d = both(1, 1), ty = both(1, 3);
    const double det = a * d - b * c;
    // The negated test also rejects a NaN determinant, which an ordinary greater-than check would
    // let through.
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) return view;
    auto toWorld = [&](double x, double y) {
        x -= tx;
        y -= ty;
        // The inverse of the 2×2 map: with a = d = 0.1, b = c = 0 and no translation, det is 0.01
        // and the screen corner (1, 1) maps back to the world point (10, 10).
        return Math::Vector2((d * x - b * y) / det, (a * y - c * x) / det);
    };
    // The box about the screen's corners (the camera may be turned).
    view.minX = view.minY = std::numeric_limits<double>::infinity();
    view.maxX = view.maxY = -std::numeric_limits<double>::infinity();
    // The four screen corners, mapped to the world, bound the view. A rotated camera gives a box
    // larger than what is actually visible.
    for (const double x : {-1.0, 1.0}) {
        for (const double y : {-1.0, 1.0}) {
            const Math::Vector2 corner = toWorld(x, y);
            view.minX = std::min(view.minX, corner.x());
            view.maxX = std::max(view.maxX, corner.x());
            view.minY = std::min(view.minY, corner.y());
            view.maxY = std::max(view.maxY, corner.y());
        }
    }
    // The world length of the screen's vertical centre line. With a 600-pixel viewport and a view
    // height of 20, pixelsPerUnit is 30.
    const double viewHeight = (toWorld(0.0, 1.0) - toWorld(0.0, -1.0)).length();
    view.valid = viewHeight > 0.0 && std::isfinite(viewHeight);
    if (view.valid) view.pixelsPerUnit = viewport[3] / viewHeight;
    return view;
}

// Screen pixels as world units at the camera's view; unchanged without one.
double pixelsToWorld(double length) {
    // Without a view-height control the length is returned unchanged, in pixels.
    const TWGame::ViewHeightControl* view = TWGame::ViewHeightControl::getInstance();
    return view ? view->pixelsToWorld(length) : length;
}

// Plays nothing when there is no player audio or no sound.
void playAtPlayer(const std::shared_ptr<const Audio::Sound>& sound) {
    std::shared_ptr<TWPlayer::PlayerAudio> audio = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    if (audio && sound) audio->playSoundAtPlayer(sound);
}

void playAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& point, bool fullGain) {
    std::shared_ptr<TWPlayer::PlayerAudio> audio = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    if (audio && sound) audio->playSoundAt(sound, point, fullGain);
}

void playFail() {
    std::shared_ptr<TWPlayer::PlayerAudio> audio = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    if (audio) audio->playSound(TWPlayer::PlayerAudio::FailSound);
}

}  // namespace

PlatformGun::PlatformGun()
    : reticule(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "reticule/platformGun")),
      groundCategories(groundCategory),
      platformBox(Math::Vector2(), Math::Vector2()),
      aimClear(false),
      platformShapes(Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType,
                                                                   "weapon/platformGun/platform")),
      createGunSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "weapon/platformGun/createGun")),
      createPlatformSound(
          Resource::findResourceAs<Audio::Sound>(Resource::soundType, "weapon/platformGun/createPlatform")),
      destroyPlatformSound(
          Resource::findResourceAs<Audio::Sound>(Resource::soundType, "weapon/platformGun/destroyPlatform")) {
    // platformBox is the bounding box of all platform shapes combined. It stays a zero box when
    // the shapes are missing or empty, and the aim test then checks only the aim point itself.
    if (platformShapes && !platformShapes->isEmpty()) {
        std::shared_ptr<Spatial::SpatialObject2D> combined = platformShapes->makeShape();
        if (combined) platformBox = Spatial::AlignedBox2D(*combined);
    }
}

PlatformGun::~PlatformGun() {}

std::int32_t PlatformGun::getWeaponType() const { return platformGunType; }

bool PlatformGun::isOnPlatformGround() const {
    std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    // Airborne, or standing on no body, means the gun cannot fire.
    if (!physics || !physics->isOnGround() || !physics->getGroundBody()) return false;
    const b2Fixture* fixture = physics->getGroundFixture();
    // The fixture's category bits must share at least one bit with groundCategories.
    return fixture && (fixture->GetFilterData().categoryBits & groundCategories) != 0;
}

bool PlatformGun::isAimClear() const {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    const Math::Vector2 point = weapons ? weapons->getAimPoint() : Math::Vector2();
    // The denial-layer query runs again only when the aim point differs exactly; otherwise the
    // cached result for that point is returned.
    if (point.x() != aimClearPoint.x() || point.y() != aimClearPoint.y()) {
        World::GameWorld* world = World::GameWorld::getInstance();
        const Spatial::AlignedBox2D box(platformBox.getMinCorner() + point, platformBox.getMaxCorner() + point);
        const Collision::CollisionQuery query(Collision::layerSetOf(Collision::PlatformDenialLayer));
        // With no game world, the aim counts as clear.
        aimClear = !world || !world->getCollisionManager().intersectsAny(query, box);
        aimClearPoint = point;
    }
    return aimClear;
}

// Evaluation stops at the first false test, so the aim query, and its cache, update only while the
// player stands on platform ground.
bool PlatformGun::canFire() const { return Weapon::canFire() && isOnPlatformGround() && isAimClear(); }

double PlatformGun::getAimRange() const {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
    const double maxDist = setting("platformGun.maxAimDist");
    if (!weapons || !control) return maxDist;
    // The range reaches to where the player looks, capped at the setting: with the look position
    // 12 units away and a cap of 8, the range is 8.
    return std::min((control->getLookPosition() - weapons->getAimOrigin()).length(), maxDist);
}

OpenGL::Color PlatformGun::getAimColor() const { return OpenGL::Color(0, canFire() ? 1.0f : 0.35f); }

void PlatformGun::onFirePressed() {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    // With no weapon state the press does nothing, with no fail sound.
    if (weapons) fire(0, weapons->getAimPoint());
}

void PlatformGun::onSecondaryPressed() {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    if (weapons) fire(1, weapons->getAimPoint());
}

void PlatformGun::onWeaponSpecial() {
    // The fail sound plays only when there was no platform of either kind to destroy.
    if (!destroyAllPlatforms()) playFail();
}

void PlatformGun::onDiscard() { destroyAllPlatforms(); }

// A refused shot plays the fail sound only while this gun is current and aiming; otherwise it is
// silent.
void PlatformGun::fire(int kind, const Math::Vector2& point) {
    if (canFire()) {
        createPlatform(kind, point);
    } else if (isCurrentAndAiming()) {
        playFail();
    }
}

void PlatformGun::createPlatform(int kind, const Math::Vector2& point) {
    // A kind out of range is ignored, and no platform is replaced.
    if (kind < 0 || kind >= platformKindCount) return;
    // Destroying first keeps at most one platform per kind and gives the old one its sound and
    // effect.
    destroyPlatform(kind);
    platforms[kind] = std::make_shared<PlatformGunPlatform>(point, kind);
    World::GameWorld* world = World::GameWorld::getInstance();
    // The world holds only a weak pointer; the platforms array owns the platform.
    if (world) world->addRenderable(std::weak_ptr<Render::Renderable>(platforms[kind]), false);

    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    auto* line = new TWRender::FadingLineEffect();
    line->setDuration(Timing::Time(Setting::findSetting("platformGun.effect.createLineDuration").getInt()));
    // Without weapon state, the line starts and ends at the platform point.
    line->getLine().appendVertex(weapons ? weapons->getAimOrigin() : point);
    line->getLine().appendVertex(point);
    // 4 world units in pixels, from the camera: a shot is fired between
    // frames, when whatever drew last has its matrices in force.
    const double unit = pixelsToWorld(1.0);
    // With 0.05 world units per pixel, the width is 4 / 0.05 = 80. A non-positive result falls
    // back to 4.
    line->setLineWidth(static_cast<float>(unit > 0.0 ? 4.0 / unit : 4.0));
    line->getRenderState().setColorPack(platformKindColorPack(kind));
    line->getRenderState().setDepth(setting("render.playerBackEffectDepth"));
    TWRender::spawnRenderEffect(line);

    playAtPlayer(createGunSound);
    // The gun sound plays at the player, and the platform sound plays at the platform at full
    // gain.
    playAt(createPlatformSound, point, true);
}

bool PlatformGun::destroyPlatform(int kind) {
    // Returns false only when the kind is out of range or has no platform; any existing platform
    // counts, even one without a body.
    if (kind < 0 || kind >= platformKindCount || !platforms[kind]) return false;
    std::shared_ptr<Physics::PhysicsBody> body = platforms[kind]->getBody();
    // A platform with no body is removed without a sound or effect but still reports true.
    if (body) {
        const Math::Vector2 position = body->getPosition();
        playAt(destroyPlatformSound, position, false);
        const std::shared_ptr<const Spatial::ShapeList>& shapes = platforms[kind]->getShapes();
        if (shapes && !shapes->isEmpty() && shapes->getShape(0)) {
            // Only the first shape's box is used, moved by the body's position; the body's
            // rotation is not applied.
            const Spatial::AlignedBox2D first(*shapes->getShape(0));
            TWRender::spawnRenderEffect(new TWRender::PlatformDestroyEffect(
                Spatial::AlignedBox2D(first.getMinCorner() + position, first.getMaxCorner() + position), kind));
        }
    }
    platforms[kind].reset();
    return true;
}

bool PlatformGun::destroyAllPlatforms() {
    // Both calls run before the results are combined, so one kind's result never stops the other
    // from being destroyed.
    const bool first = destroyPlatform(0);
    const bool second = destroyPlatform(1);
    return first || second;
}

std::shared_ptr<PlatformGunPlatform> PlatformGun::getPlatform(int kind) const {
    // A kind out of range gives null instead of reading past the array.
    return kind >= 0 && kind < platformKindCount ? platforms[kind] : nullptr;
}

bool PlatformGun::getReticulePart(ReticuleRequest& request) const {
    request.sprite = reticule;
    // The reticule is dimmed to half alpha while the player is not on platform ground.
    if (!isOnPlatformGround()) request.color.setAlpha(request.color.getAlpha() * 0.5f);
    return false;
}

void PlatformGun::onAddedToWorld(World::GameWorld&) {
    setRenderable(std::make_shared<PlatformGunRenderable>());
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/platformGun");
    // Node offsets are cached only when the skeleton resource exists.
    if (skeleton) cacheNodeOffsets(*skeleton);
}

void PlatformGun::updateForces(World::PhaseContext&) {
    for (const std::shared_ptr<PlatformGunPlatform>& platform : platforms) {
        // Runs in the forces pass, before trySolidify in the logic pass of the same step.
        if (platform) platform->requestSolid();
    }
}

void PlatformGun::updateLogic(World::PhaseContext&) {
    for (const std::shared_ptr<PlatformGunPlatform>& platform : platforms) {
        if (platform) platform->trySolidify();
    }
}

void PlatformGun::drawHud() {
    drawAimPreview();
    drawOffscreenArrows();
}

void PlatformGun::drawAimPreview() {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = weaponState();
    // The preview needs the platform shapes, the gun current and aiming, and a valid aim.
    if (!platformShapes || !isCurrentAndAiming() || !weapons || !weapons->isAimValid()) return;
    const bool canFireNow = canFire();
    const Math::Vector2 a = weapons->getAimPoint();
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The filled preview of a possible platform is the fainter one.
    glColor4f(1.0f, 1.0f, 1.0f, canFireNow ? 0.05f : 0.075f);
    // The shapes are defined about the platform's origin, so the model-view is moved to the aim
    // point; the push and pop confine that move to this loop.
    glTranslated(a.x(), a.y(), 0.0);
    glLineWidth(2.0f);
    double top = 0.0;
    for (std::uint32_t i = 0; i < platformShapes->getEntryCount(); ++i) {
        const Spatial::SpatialObject2D* shape = platformShapes->getShape(i);
        if (!shape) continue;
        OpenGL::drawSpatialObject(*shape, canFireNow);
        // top is the highest point of any shape, starting at 0, so it is never below the aim
        // point.
        top = std::max(top, Spatial::AlignedBox2D(*shape).getMaxY());
    }
    glPopMatrix();

    // Multisampling is turned off for the guide lines and turned back on only if it was on before.
    const GLboolean multisample = glIsEnabled(GL_MULTISAMPLE);
    glDisable(GL_MULTISAMPLE);
    const double jumpHeight = setting("player.approxJumpHeight");
    const double halfLength = setting("platformGun.hud.jumpLineLength") / 2.0;
    // Guide lines at one jump height above and below the platform's top: with an aim point at y
    // 10, top 0.5 and jump height 3, they lie at 13.5 and 7.5.
    for (const double y : {a.y() + top + jumpHeight, a.y() + top - jumpHeight}) {
        // A dark line under a light one, fading out towards both ends.
        const struct {
            float width, shade;
        } passes[] = {{3.0f, 0.0f}, {1.0f, 1.0f}};
        for (const auto& pass : passes) {
            glLineWidth(pass.width);
            glBegin(GL_LINE_STRIP);
            // The alpha runs 0 → 0.5 → 0 along the strip, so each line is solid at the aim point
            // and fades out toward both ends.
            glColor4f(pass.shade, pass.shade, pass.shade, 0.0f);
            glVertex2d(a.x() - halfLength, y);
            glColor4f(pass.shade, pass.shade, pass.shade, 0.5f);
            glVertex2d(a.x(), y);
            glColor4f(pass.shade, pass.shade, pass.shade, 0.0f);
            glVertex2d(a.x() + halfLength, y);
            glEnd();
        }
    }
    // The line width is reset to 1, not to the width in force before the preview.
    glLineWidth(1.0f);
    if (multisample) glEnable(GL_MULTISAMPLE);
}

void PlatformGun::drawOffscreenArrows() {
    const CurrentView view = currentView();
    if (!view.valid) return;
    const double arrowWidth = Setting::findSetting("platformGun.hud.platformArrowWidth").getFloat();
    const double padding = setting("platformGun.hud.platformArrowScreenBorderPadding");
    // The arrow size setting is in pixels and is turned into world units with the view's scale.
    const double size = setting("platformGun.hud.platformArrowSize") / view.pixelsPerUnit;
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int kind = 0; kind < platformKindCount; ++kind) {
        if (!platforms[kind] || !platforms[kind]->getBody()) continue;
        const Math::Vector2 pos = platforms[kind]->getBody()->getPosition();
        // A platform inside the view's box gets no arrow.
        if (view.contains(pos)) continue;
        // The platform's position clamped into the view's box gives the point on the border
        // nearest to it.
        const Math::Vector2 edge(std::min(std::max(pos.x(), view.minX), view.maxX),
                                 std::min(std::max(pos.y(), view.minY), view.maxY));
        const Math::Vector2 dir = (pos - view.center()).normalized();
        // The tip is pulled back along the direction from the view's centre toward the platform,
        // so it sits inside the border.
        const Math::Vector2 tip = edge - dir * padding;
        const OpenGL::Color color = platformKindColorPack(kind).getMainColor();
        glColor4f(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
        // π/8 is 22.5°; the two back corners lie size units behind the tip, on either side of the
        // direction, and the three points form a closed triangle.
        const Math::AngleDelta opening(3.14159265358979323846 / 8.0);
        Container::Vector<OpenGL::WeightedVertex> arrow;
        arrow.add(OpenGL::WeightedVertex(tip, arrowWidth));
        arrow.add(OpenGL::WeightedVertex(tip - dir.rotatedCounterClockwise(opening) * size, arrowWidth));
        arrow.add(OpenGL::WeightedVertex(tip - dir.rotatedClockwise(opening) * size, arrowWidth));
        OpenGL::drawWeightedLineLoop(arrow);
    }
}

}  // namespace TWWeapon
}  // namespace Project
