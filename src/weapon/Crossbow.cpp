/*
 * Runs the crossbow's draw, firing, flame, hum and reticule. The constructor loads the draw
 * levels, sounds, flame and setting handles. updateLogic moves drawFactor toward getTargetDraw at
 * getDrawRate, and stepDrawLevel and adjustDraw change drawIndex and drawAdjust, the two parts
 * getTargetDraw sums. launchArrow uses the same fire speed and aim filter the laser sight reads,
 * so the arrow follows the drawn path. updatePhase5 clears fired once the player's action state
 * leaves CustomAnimation, places the flame at the weapon and tunes the hum from drawRatio.
 */
#include "weapon/Crossbow.h"

#include <cmath>

#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/NumberTables.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/texture/Sprite.h"
#include "object/fire/FlameObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimResources.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerAudio.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "signal/trigger/ViewHeightControl.h"
#include "weapon/ArrowIgniteFilter.h"
#include "weapon/ArrowProjectile.h"
#include "weapon/CrossbowLaserSight.h"
#include "weapon/CrossbowRenderable.h"
#include "weapon/ReticuleRequest.h"

namespace Project {
namespace TWWeapon {

namespace {

// Shared by the dot reticule lookup in the constructor and the two arrow reticule lookups in
// setArrowType.
std::shared_ptr<const Texture::Sprite> findSprite(const char* name) {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
}

// Screen pixels as world units at the current view; unchanged without one.
double pixelsToWorld(double length) {
    const TWGame::ViewHeightControl* view = TWGame::ViewHeightControl::getInstance();
    return view ? view->pixelsToWorld(length) : length;
}

// With no player state this gives Normal, so getDrawRate falls back to the default rate and
// updatePhase5 clears fired at once.
std::int32_t playerActionState() {
    std::shared_ptr<TWPlayer::PlayerState> state = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
    return state ? state->getActionState() : TWPlayer::PlayerState::Normal;
}

}  // namespace

// minDrawFactor starts at 1.0 and maxDrawFactor at 0.0 so the levels read below narrow them to the
// table's range; e.g. levels 0.4, 0.7 and 1.0 give min 0.4 and max 1.0.
Crossbow::Crossbow()
    : drawFactor(0.0),
      minDrawFactor(1.0),
      maxDrawFactor(0.0),
      drawIndex(0),
      drawAdjust(0.0),
      arrowType(0),
      fired(false),
      humSource(0) {
    // Kept as well as handed to the base so the draw, the arrow type and the nocked arrow's
    // visibility can be set on it later.
    renderable = std::make_shared<CrossbowRenderable>();
    renderable->setArrowType(arrowType);
    setRenderable(renderable);

    const Container::Vector<double> levels = Resource::readNumberArray("weapon/crossbowDrawFactors");
    for (std::uint32_t i = 0; i < levels.size(); ++i) {
        const double level = levels.get(i);
        drawFactors.push_back(level);
        if (level < minDrawFactor) minDrawFactor = level;
        if (level > maxDrawFactor) maxDrawFactor = level;
    }
    // Without a level to choose from, the crossbow draws fully.
    if (drawFactors.empty()) {
        // The single level also keeps drawIndex 0 valid and the modulo in stepDrawLevel away from
        // zero.
        drawFactors.push_back(1.0);
        minDrawFactor = maxDrawFactor = 1.0;
    }

    // Keys are draw factors; findFireSound picks among them with lower_bound.
    fireSounds = Resource::readNumberKeyedResources<Audio::Sound>("weapon/crossbowFireSoundMap", Resource::soundType);
    drawLevelSound = Resource::findResourceAs<Audio::Sound>(Resource::soundType, "weapon/crossbow/drawIndexInc");
    // The hum loops; updatePhase5 starts, stops, places and tunes it by the draw.
    humSource.setBuffer(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "weapon/crossbow/drawHum"));
    humSource.setLooping(true);

    // The sight holds a pointer back to this crossbow to read its fire speed, arrow type and aim
    // filter; its step comes from "world.maxWorldTimestep", read once here.
    laserSight = std::make_shared<CrossbowLaserSight>(this);
    laserSight->setStepTime(Timing::Time(Setting::findSetting("world.maxWorldTimestep").getInt()));

    // The nocked arrow's flame starts out at the origin; updatePhase5 moves it to the weapon each
    // step. The ignite shape, when found, is added at zero offset.
    flame = createArrowFlame(Math::Vector2());
    std::shared_ptr<const Spatial::ShapeList> shape =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "weapon/crossbow/arrowIgniteShape");
    if (shape) flame->getCollisionObject()->addShapeList(*shape, Math::Vector2());
    flame->setLit(false);
    igniteFilter = std::make_shared<ArrowIgniteFilter>();
    flame->setIgniteFilter(igniteFilter);

    // Settings are held as handles and read at each use, so a changed value takes effect without
    // rebuilding the crossbow.
    defaultRate = Setting::findSetting("crossbow.drawFactorDefaultRate");
    aimingRate = Setting::findSetting("crossbow.drawFactorAimingRate");
    fireRate = Setting::findSetting("crossbow.drawFactorFireRate");
    adjustIncrement = Setting::findSetting("crossbow.drawFactorAdjustIncrement");
    humBaseGain = Setting::findSetting("crossbow.drawHumBaseGain");
    humPitchFactor = Setting::findSetting("crossbow.drawHumPitchFactor");
    minFireSpeed = Setting::findSetting("crossbow.minFireSpeed");
    maxFireSpeed = Setting::findSetting("crossbow.maxFireSpeed");
    drawFactorPow = Setting::findSetting("crossbow.drawFactorPow");
    reticuleMaxSep = Setting::findSetting("crossbow.reticuleMaxSep");
    dotReticule = findSprite("reticule/crossbowDot");
}

Crossbow::~Crossbow() {}

// A type other than 0 or 1 keeps the previous arrow reticule sprite.
void Crossbow::setArrowType(std::int32_t type) {
    arrowType = type;
    renderable->setArrowType(type);
    if (type == 0) arrowReticule = findSprite("reticule/crossbowNewton");
    if (type == 1) arrowReticule = findSprite("reticule/crossbowKepler");
}

// Because updatePhase5 clears fired only when the reload ends, the aim stays locked for the whole
// reload.
bool Crossbow::mayStopAiming() const { return !fired; }

bool Crossbow::isAimValid() const { return drawFactor >= minDrawFactor && canFire(); }

bool Crossbow::usesAimRay() const { return false; }

// Taken from the renderable rather than the offset cached from the skeleton.
Math::Vector2 Crossbow::getBarrelOffset() const { return renderable->getBarrelPosition(); }

std::shared_ptr<WeaponLaserSight> Crossbow::getLaserSight() const { return laserSight; }

void Crossbow::onFirePressed() { launchArrow(); }

void Crossbow::onSecondaryPressed() { stepDrawLevel(true); }

// Secondary steps up and weapon special steps down; stepDrawLevel repeats the aiming check.
void Crossbow::onWeaponSpecial() {
    if (isCurrentAndAiming()) stepDrawLevel(false);
}

void Crossbow::onAdjustShotUp() {
    if (isCurrentAndAiming()) adjustDraw(true);
}

void Crossbow::onAdjustShotDown() {
    if (isCurrentAndAiming()) adjustDraw(false);
}

std::int32_t Crossbow::getWeaponType() const { return gravityCrossbowType; }

void Crossbow::setOption(const WeaponInfo& info) { setArrowType(info.option); }

WeaponInfo Crossbow::getWeaponInfo() const { return WeaponInfo(gravityCrossbowType, arrowType); }

// The index check guards drawFactors; e.g. level 0.5 with adjust 0.1 gives 0.6.
double Crossbow::getTargetDraw() const {
    if (!isCurrentAndAiming() || drawIndex >= drawFactors.size()) return 0.0;
    return drawFactors[drawIndex] + drawAdjust;
}

// With three levels, up from index 2 wraps to 0 and down from 0 wraps to 2; the fine adjustment is
// dropped on each step.
void Crossbow::stepDrawLevel(bool up) {
    if (!isCurrentAndAiming()) return;
    const std::uint32_t n = static_cast<std::uint32_t>(drawFactors.size());
    if (up) {
        drawIndex = (drawIndex + 1) % n;
    } else {
        drawIndex = drawIndex == 0 ? n - 1 : drawIndex - 1;
    }
    drawAdjust = 0.0;
    // The level sound plays only when a player audio part exists.
    std::shared_ptr<TWPlayer::PlayerAudio> audio = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    if (audio) audio->playSoundAtPlayer(drawLevelSound);
}

// Example with levels 0.4, 0.7, 1.0 and increment 0.1: at index 0 with adjust 0.2 the target is
// 0.6; up makes it 0.7, reaching level 1, so the index moves to 1 and the adjust resets. Down from
// index 1 with adjust 0 gives 0.6, below level 1, so the index returns to 0 with adjust 0.2.
void Crossbow::adjustDraw(bool up) {
    if (!isCurrentAndAiming()) return;
    const std::uint32_t n = static_cast<std::uint32_t>(drawFactors.size());
    // Stops before changing anything once the target already sits at the largest level going up or
    // at the smallest going down.
    if (up ? getTargetDraw() >= maxDrawFactor : getTargetDraw() <= minDrawFactor) return;
    const double increment = adjustIncrement.getDouble();
    drawAdjust += up ? increment : -increment;
    if (drawIndex + 1 < n && getTargetDraw() >= drawFactors[drawIndex + 1]) {
        ++drawIndex;
        drawAdjust = 0.0;
        return;
    }
    const double target = getTargetDraw();
    if (target < drawFactors[drawIndex]) {
        if (drawIndex > 0) {
            drawAdjust = target - drawFactors[drawIndex - 1];
            --drawIndex;
        } else {
            // At the lowest level a negative adjust is cleared, so the target never drops under
            // the smallest level.
            drawAdjust = 0.0;
        }
    }
}

// Aiming outranks the reload state. Below the smallest level the rate is scaled by minDrawFactor;
// e.g. rate 2 with min 0.4 gives 0.8 a second.
double Crossbow::getDrawRate() const {
    double rate;
    if (isCurrentAndAiming()) {
        rate = aimingRate.getDouble();
    } else if (playerActionState() == TWPlayer::PlayerState::CustomAnimation) {
        rate = fireRate.getDouble();
    } else {
        rate = defaultRate.getDouble();
    }
    if (drawFactor < minDrawFactor) rate *= minDrawFactor;
    return rate;
}

// Moves drawFactor toward the target by at most rate times the step's seconds, snapping onto it
// when within one step; e.g. draw 0.3, target 0.6, rate 2 and a 0.05 s step move it by 0.1 to 0.4.
// Only a move that does not snap is clamped to [0, 1].
void Crossbow::updateLogic(World::PhaseContext& context) {
    const double target = getTargetDraw();
    const double step = getDrawRate() * context.getTime().getSeconds();
    if (std::fabs(target - drawFactor) <= step) {
        drawFactor = target;
    } else {
        drawFactor += drawFactor < target ? step : -step;
        if (drawFactor < 0.0) drawFactor = 0.0;
        if (drawFactor > 1.0) drawFactor = 1.0;
    }
    // The renderable gets the new draw on every logic step.
    renderable->setDrawFactor(drawFactor);
}

// E.g. min 0.4 and draw 0.7 give 0.5. Below min the ratio would be negative, which getFireSpeed
// and updatePhase5 avoid by checking the draw first.
double Crossbow::drawRatio() const {
    if (minDrawFactor >= 1.0) return 1.0;
    return (drawFactor - minDrawFactor) / (1.0 - minDrawFactor);
}

// E.g. speeds 10 to 30, power 2 and ratio 0.5 give 10 + 20 * 0.25 = 15.
double Crossbow::getFireSpeed() const {
    const double low = minFireSpeed.getDouble();
    if (drawFactor < minDrawFactor) return low;
    return low + (maxFireSpeed.getDouble() - low) * std::pow(drawRatio(), drawFactorPow.getDouble());
}

void Crossbow::setFlameLit(bool lit) { flame->setLit(lit); }

bool Crossbow::launchArrow() {
    World::GameWorld* world = World::GameWorld::getInstance();
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    if (fired || !world || !weapons || !isCurrentAndAiming() || !isAimValid()) return false;

    // From where the sight starts, the way it points, as fast as it assumed,
    // stopped by what stops it: the arrow flies the path it showed.
    const Math::Vector2 velocity = Math::Vector2(weapons->getAimAngle()) * getFireSpeed();
    auto arrow = std::make_shared<ArrowProjectile>(arrowType, weapons->getAimOrigin(), velocity);
    // The arrow takes the aim filter the sight's probe uses and the nocked flame's lit state
    // before it enters the world.
    arrow->setFilter(getAimFilter());
    arrow->setLit(flame->isLit());
    world->addObject(arrow, true);
    // A weak reference, so getLastArrow empties once no owner keeps the arrow.
    lastArrow = arrow;

    std::shared_ptr<TWPlayer::PlayerAudio> audio = TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio);
    // The fire sound is chosen by the draw at release.
    if (audio) audio->playSoundAtPlayer(findFireSound(drawFactor));

    // The reload runs on the upper body while the legs go on; the action
    // state refuses it once fired is set, so it starts first. Without the
    // animation the crossbow is ready again at the next step.
    std::shared_ptr<TWPlayer::PlayerAnimState> anim =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAnimState);
    std::shared_ptr<TWPlayer::PlayerAnimResources> tables =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAnimResources);
    if (anim && tables) {
        // Both transition times passed to the reload use this one setting.
        const Timing::Time transition(Setting::findSetting("player.anim.defaultTransDur").getInt());
        anim->playCustomAnimation(tables->getAnimationEntry(TWPlayer::PlayerAnimResources::crossbowReloadAnimation),
                                  true, false, transition, transition);
    }
    // From here updatePhase5 hides the nocked arrow and keeps the flame out until the action state
    // leaves CustomAnimation.
    fired = true;
    renderable->setArrowVisible(false);
    flame->setLit(false);
    return true;
}

// E.g. keys 0.5 and 1.0: draws 0.3 and 0.5 give the 0.5 sound, 0.7 gives the 1.0 sound, and a draw
// above 1.0 gives none.
std::shared_ptr<const Audio::Sound> Crossbow::findFireSound(double draw) const {
    auto it = fireSounds.lower_bound(draw);
    return it == fireSounds.end() ? nullptr : it->second;
}

void Crossbow::onAddedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/crossbow");
    // Without the crossbow skeleton the cached offsets stay as they were.
    if (skeleton) cacheNodeOffsets(*skeleton);
    world.addObject(flame, false);
}

void Crossbow::updatePhase5(World::PhaseContext&) {
    // fired clears once the action state is anything but CustomAnimation, which is the next step
    // when no reload animation started.
    if (fired && playerActionState() != TWPlayer::PlayerState::CustomAnimation) fired = false;
    renderable->setArrowVisible(!fired);

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    Math::Vector2 weaponPosition;
    if (physics && weapons) {
        weaponPosition = weapons->getWeaponPosition();
        // Without both player parts the flame keeps its last position and ignored bodies.
        flame->getIgnoredBodies() = physics->getIgnoredBodies();
        flame->setOriginOffset(weaponPosition - physics->getPosition());
        flame->setPosition(weaponPosition);
    }

    // Only the crossbow in hand with an arrow nocked may catch fire or light others; otherwise its
    // flame is put out.
    const bool lit = isCurrent() && !fired;
    if (!lit) flame->setLit(false);
    flame->setIgnitable(lit);
    flame->setFlag(TWObject::FlameObject::IgnitesOthers, lit);

    // Below the smallest level the hum stops. Otherwise gain rises from the base toward 1 and
    // pitch from 1 by the factor; e.g. base 0.3, factor 0.5 and ratio 0.5 give gain 0.65 and pitch
    // 1.25.
    if (drawFactor < minDrawFactor) {
        humSource.stop();
        return;
    }
    humSource.setPosition(weaponPosition);
    if (!humSource.isPlaying()) humSource.play();
    const double r = drawRatio();
    const double base = humBaseGain.getDouble();
    humSource.setGain(static_cast<float>(base + (1.0 - base) * r));
    humSource.setPitch(static_cast<float>(1.0 + humPitchFactor.getDouble() * r));
}

bool Crossbow::getReticulePart(ReticuleRequest& request) const {
    if (request.index == 0) {
        request.sprite = dotReticule;
        return true;
    }
    if (request.index != 1 && request.index != 2) return false;
    const double s = request.index == 1 ? 1.0 : -1.0;
    request.sprite = arrowReticule;
    request.transform.setTranslation(
        Math::Vector2(0.0, s * (1.0 - drawFactor) * pixelsToWorld(reticuleMaxSep.getDouble())));
    request.transform.setGlobalScale(Math::Vector2(1.0, s));
    return arrowType != 0 && request.index < 2;
}

}  // namespace TWWeapon
}  // namespace Project
