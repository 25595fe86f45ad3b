/*
 * Draws the heads-up display over the level once a frame. render first lets the carried weapons
 * and the reticule draw in the world camera's projection, then switches to a window-pixel
 * projection with setProjection, which worldToHud depends on. After that it draws the activator
 * prompt, and then either the level-name banner or the shown message box plus the tutorial hint.
 * drawMessageBox reports the screen area its box covers, and drawTutorialMessage moves the hint
 * out of that area. State kept across frames: the banner's times, set by startLevelName, and the
 * tutorial hint's band, which setLevelBounds resets.
 */
#include "game/play/HudOverlay.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "effect/EffectDrawHelpers.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/math/ColorPack.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/timing/GlobalTimer.h"
#include "game/menu/MenuPageHandler.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObjectAppendOperator.h"
#include "geometry/collision/CollisionQuery.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/MultiplicativeColorApplier.h"
#include "graphics/render/RenderableBoundingObject.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "graphics/texture/StringTexture.h"
#include "graphics/texture/TextureRowSequence.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"
#include "signal/logic/SignalPathRenderable.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/Weapon.h"

namespace Project {
namespace TWGame {

namespace {

// The same numbers as the message manager's channels; render hands drawMessageBox the manager's
// shown channel.
const int transmissionChannel = 0;
const int dialogChannel = 1;
// How far a wire's dot is drawn about its place, world units.
const double wireDotRadius = 6.0;

// Sequences hang down from their origin, so their bottom is zero or negative and its negation is
// the height: a bottom of -40 gives 40.
double sequenceHeight(const Texture::TextureSequence& sequence) { return -sequence.getBottom(); }

// Whether a dot of a signal wire in the world lies within the box (world
// units), or so near that the dot's picture reaches into it.
bool liesOnWire(const Spatial::AlignedBox2D& box) {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return false;
    // Collects every object in the renderable-bounds layer that meets the box; wires are picked
    // out of these below.
    Collision::CollisionObjectSet found;
    Collision::CollisionObjectAppendOperator<Collision::CollisionObjectSet> collect(&found);
    world->getCollisionManager().query(box, Collision::CollisionQuery(Collision::layerSetOf(Collision::RenderableBoundsLayer)),
                                       collect);
    // Widened by the dot's size, so a dot centred just outside the box whose picture reaches in
    // still counts.
    Spatial::AlignedBox2D reach(box);
    reach.growBy(2.0 * wireDotRadius, 2.0 * wireDotRadius);
    for (Iterator::Iterator<std::weak_ptr<Collision::CollisionObject>> it = found.getIterator(); it.hasNext();) {
        // An object that is not a renderable's bounds, or whose renderable has expired, yields
        // null here and is passed over.
        auto bounds = std::dynamic_pointer_cast<Render::RenderableBoundingObject>(it.next().lock());
        std::shared_ptr<Render::Renderable> renderable = bounds ? bounds->getRenderable().lock() : nullptr;
        // Only signal-path renderables are wires; anything else in the layer is skipped.
        const auto* wire = dynamic_cast<const TWRender::SignalPathRenderable*>(renderable.get());
        if (wire && wire->hasDotWithin(reach)) return true;
    }
    return false;
}

}  // namespace

// Every setting handle is looked up once here and read each time it is used. The hint starts at
// the top, and the level bounds stay an empty box at the origin until setLevelBounds is called.
HudOverlay::HudOverlay()
    : tooltipText(std::make_shared<Texture::StringTexture>()),
      bannerText(std::make_shared<Texture::TextureRowSequence>()),
      tooltipStyle(Text::settingTextStyle("HUD.activatorTooltipFont")),
      debugText(std::make_shared<Texture::TextureRowSequence>()),
      enableReticule(Setting::findSetting("HUD.enableReticule")),
      activatorTooltipEnabled(Setting::findSetting("HUD.activatorTooltipEnabled")),
      activatorTooltipYOffset(Setting::findSetting("HUD.activatorTooltipYOffset")),
      activatorTooltipScale(Setting::findSetting("HUD.activatorTooltipScale")),
      activatorTooltipFadeExtend(Setting::findSetting("HUD.activatorTooltipFadeExtend")),
      levelNameFadeDuration(Setting::findSetting("HUD.levelName.fadeDuration")),
      levelNameDuration(Setting::findSetting("HUD.levelName.duration")),
      levelNameYOffsetFactor(Setting::findSetting("HUD.levelName.yOffsetFactor")),
      tutorialYOffsetFactor(Setting::findSetting("HUD.tutorialMessage.yOffsetFactor")),
      progMessageYOffsetFactor(Setting::findSetting("HUD.progMessageText.yOffsetFactor")),
      progMessageMinHeight(Setting::findSetting("HUD.progMessageText.minHeight")),
      transmissionYOffsetFactor(Setting::findSetting("HUD.transmission.yOffsetFactor")),
      transmissionXPadding(Setting::findSetting("HUD.transmission.xPadding")),
      messagePortraitPadding(Setting::findSetting("HUD.transmission.messagePortraitPadding")),
      dialogPortraitMinPadding(Setting::findSetting("HUD.dialog.messagePortraitMinPadding")),
      dialogPortraitPaddingFactor(Setting::findSetting("HUD.dialog.messagePortraitPaddingFactor")),
      messageBGAlpha(Setting::findSetting("HUD.messageBGAlpha")),
      showDebugText(Setting::findSetting("debug.showDebugText")),
      frameTexture(menuSpriteTexture("gui/fadeBorderCornerSmall")),
      hintPlace(hintAtTop),
      levelBounds(Math::Vector2(), Math::Vector2()) {}

HudOverlay::~HudOverlay() {}

// A new level forgets the band the last hint used, so the first hint of this level chooses afresh.
void HudOverlay::setLevelBounds(const Spatial::AlignedBox2D& bounds) {
    levelBounds = bounds;
    hintPlace = hintAtTop;
}

void HudOverlay::startLevelName(const Timing::Time& now, double screenWidth) {
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    const LevelOutline* outline = levels ? levels->getCurrentOutline() : nullptr;
    // With no level manager or outline the old layout stays in place, but the banner's timing
    // below still restarts.
    if (outline) {
        bannerText->clearItems();
        // The wrapping width is a fraction of the screen, never below the minimum: 1280 × 0.5 =
        // 640 beats a minimum of 400.
        bannerText->setMaxWidth(std::max(screenWidth * Setting::findSetting("HUD.levelName.widthFactor").getDouble(),
                                         Setting::findSetting("HUD.levelName.minWidth").getDouble()));
        Text::FormattedTextSequencer sequencer(Text::settingTextStyle("HUD.levelName.font"), OpenGL::ColorPack());
        sequencer.layoutText(outline->name, *bannerText);
        bannerText->centerRows();
    }
    // Fade in over the fade duration, hold for the level-name duration, then fade out over the
    // fade duration again. Now 0, fade 500, hold 2000: fade-in ends at 500, fade-out starts at
    // 2500, and the banner shows until 3000.
    bannerFadeInEnd = now + Timing::Time(levelNameFadeDuration.getInt());
    bannerFadeOutStart = bannerFadeInEnd + Timing::Time(levelNameDuration.getInt());
}

bool HudOverlay::isLevelNameShowing(const Timing::Time& now) const {
    return now < bannerFadeOutStart + Timing::Time(levelNameFadeDuration.getInt());
}

// Rises linearly while fading in, is 1 while holding, and falls linearly while fading out. With
// the times above, at 250 it is 1 − 250/500 = 0.5, and at 2750 also 0.5.
float HudOverlay::getLevelNameAlpha(const Timing::Time& now) const {
    if (!isLevelNameShowing(now)) return 0.0f;
    const double duration = levelNameFadeDuration.getDouble();
    // A fade of zero or less makes the banner switch on and off at once, and it keeps the division
    // below off a zero duration.
    if (duration <= 0.0) return 1.0f;
    double alpha = 1.0;
    if (now < bannerFadeInEnd) {
        alpha = 1.0 - (bannerFadeInEnd - now).getMilliseconds() / duration;
    } else if (now > bannerFadeOutStart) {
        alpha = 1.0 - (now - bannerFadeOutStart).getMilliseconds() / duration;
    }
    // Clamped to 0..1 for moments at the very edges of the fades.
    return static_cast<float>(std::min(1.0, std::max(0.0, alpha)));
}

void HudOverlay::render(const Timing::Time& now, double screenWidth, double screenHeight,
                        const TWObject::Activator* activator) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Still in the world camera's projection the frame started with, so weapon overlays and
    // reticule parts are placed in world units.
    if (enableReticule.getBool()) drawReticule(screenHeight);
    // From here on, coordinates are window pixels with the origin at the bottom left, and
    // worldToHud maps onto this projection.
    setProjection(Math::Vector2(0.0, 0.0), Math::Vector2(screenWidth, screenHeight));
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (activator && activatorTooltipEnabled.getBool()) drawActivatorTooltip(*activator);
    // The banner shows alone. After it, the one transmission or dialogue
    // box the message manager shows, and the tutorial hint beside it. They
    // keep clear of the player in the middle and of the level around her:
    // the box at the top, the hint in the black beyond the level when the
    // view shows enough of it, else at the top too, moved aside or down
    // where the two would meet, for a hint hidden behind a box would run
    // out its time unseen.
    if (!drawLevelName(now, screenWidth, screenHeight)) {
        // With no manager, or nothing shown, no box is drawn and the hint gets nothing to avoid.
        GlobalMessageManager* messages = GlobalMessageManager::getInstance();
        Spatial::AlignedBox2D messageBox{Math::Vector2(), Math::Vector2()};
        const bool boxShown = messages && drawMessageBox(messages->getShownChannel(), screenWidth, screenHeight, &messageBox);
        // The box is drawn first, so the area it covers is known when the hint is placed.
        drawTutorialMessage(screenWidth, screenHeight, boxShown ? &messageBox : nullptr);
    }
    if (showDebugText.getBool()) drawDebugText(screenHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void HudOverlay::drawReticule(double screenHeight) {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    if (!weapons) return;
    // Both weapon slots, 0 and 1; an empty slot is skipped.
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        if (std::shared_ptr<TWWeapon::Weapon> weapon = weapons->getWeapon(slot)) weapon->drawHud();
    }

    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    GameDisplay* display = GameDisplay::getInstance();
    if (!input || !display || screenHeight <= 0.0) return;
    const Math::Vector2 mouse = input->getInputHistory().getMousePosition();
    // Reticule sizes are given in pixels.
    const double pixelSize = display->getCamera()->getViewHeight() / screenHeight;
    Texture::BaseTextureBinder binder;
    // A weapon that always claims another part cannot hold the frame.
    for (std::int32_t index = 0; index < maxReticuleParts; ++index) {
        TWWeapon::ReticuleRequest request(index);
        // Fills the request for this index and returns whether another part follows it.
        const bool another = weapons->getReticule(request);
        // A part without a sprite, or whose sprite fails to bind, is not drawn, but the loop still
        // goes on to the next part when one follows.
        if (request.sprite && binder.bindSprite(request.sprite.get())) {
            Math::Transform2D transform = request.transform;
            transform.multiplyGlobalScale(pixelSize);
            Texture::SpriteInstance instance;
            instance.setTransform(transform);
            glColor4f(request.color.getRed(), request.color.getGreen(), request.color.getBlue(),
                      request.color.getAlpha());
            instance.draw(*request.sprite, mouse);
        }
        if (!another) break;
    }
    binder.unbind();
    // Restores white, so later drawing is not tinted by the last part's colour.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// glOrtho takes origin as the left and bottom edges and size as the right and top edges, so size
// is the far corner; worldToHud reads the stored values.
void HudOverlay::setProjection(const Math::Vector2& origin, const Math::Vector2& size) {
    originPixel = origin;
    sizePixel = size;
    extentPixel = size - origin;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(origin.x(), size.x(), origin.y(), size.y(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The camera's view coordinates are scaled by the stored size and shifted by the origin; with no
// display, every point maps to the origin.
Math::Vector2 HudOverlay::worldToHud(const Math::Vector2& point) const {
    GameDisplay* display = GameDisplay::getInstance();
    const Math::Vector2 view = display ? display->getCamera()->worldToView(point) : Math::Vector2();
    return Math::Vector2(view.x() * sizePixel.x(), view.y() * sizePixel.y()) + originPixel;
}

Math::Vector2 HudOverlay::placePrompt(const Spatial::AlignedBox2D& item, const Math::Vector2& size, double gap,
                                      double playerX,
                                      const std::function<bool(const Spatial::AlignedBox2D&)>& blocked) {
    const Math::Vector2 centre = item.getCenter();
    const Math::Vector2 half = size * 0.5;
    // +1 when the player stands left of the item's centre or at it, so the right side is tried
    // first; −1 puts the left side first.
    const double awaySide = playerX <= centre.x() ? 1.0 : -1.0;
    const Math::Vector2 above(centre.x(), item.getMaxY() + gap + half.y());
    // Tried in this order: above, the side away from the player, the player's side, below. Each
    // candidate is a box centre gap away from the item's edge.
    const Math::Vector2 places[] = {
        above,
        Math::Vector2(awaySide > 0.0 ? item.getMaxX() + gap + half.x() : item.getMinX() - gap - half.x(), centre.y()),
        Math::Vector2(awaySide > 0.0 ? item.getMinX() - gap - half.x() : item.getMaxX() + gap + half.x(), centre.y()),
        Math::Vector2(centre.x(), item.getMinY() - gap - half.y()),
    };
    for (const Math::Vector2& place : places) {
        // Each candidate is tested as a box of the prompt's size centred on it; the first one that
        // is not blocked wins.
        if (!blocked(Spatial::AlignedBox2D(size.x(), size.y(), place))) return place;
    }
    // When every place is blocked the prompt goes above anyway, over the wire.
    return above;
}

void HudOverlay::drawActivatorTooltip(const TWObject::Activator& activator) {
    Texture::StringTexture& text = *tooltipText;
    // Set every frame from the activator's prompt, then scaled from the text's natural height.
    text.setTextAndStyle(activator.getPrompt(), tooltipStyle);
    text.setForcedHeight(text.getNaturalHeight() * activatorTooltipScale.getDouble());
    std::shared_ptr<TWObject::ActivatorCollisionObject> area = activator.getCollisionObject();
    GameDisplay* display = GameDisplay::getInstance();
    // The text is updated even when nothing is drawn this frame.
    if (!area || !text.isLoaded() || !display) return;

    // The area's shapes where it stands; the activation point where it has
    // none.
    const Math::Vector2 point = area->getPosition() + activator.getActivationPoint();
    // Starts at the point and grows by each shape, so the point always lies inside the bounds,
    // shapes or not.
    Spatial::AlignedBox2D item(point, point);
    for (Iterator::Iterator<std::shared_ptr<const Spatial::SpatialObject2D>> it = area->getShapes(); it.hasNext();) {
        const std::shared_ptr<const Spatial::SpatialObject2D> shape = it.next();
        if (shape) item.includeBounds(*shape);
    }
    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    // The text with its band, which fades out to both sides.
    const double extend = activatorTooltipFadeExtend.getDouble();
    // In world units: the text's width plus the fading band on both sides, so placePrompt keeps
    // the whole band off the wires.
    const Math::Vector2 size(display->pixelsToWorld(text.getWidth() + 2.0 * extend),
                             display->pixelsToWorld(text.getHeight()));
    const Math::Vector2 place = placePrompt(item, size, activatorTooltipYOffset.getDouble(),
                                            player ? player->getPosition().x() : item.getCenter().x(), liesOnWire);
    Math::Vector2 corners[4];
    // The corners are placed in pixels around the prompt's place on the screen.
    const Math::Vector2 anchor = worldToHud(place);
    for (int corner = 0; corner < 4; ++corner) corners[corner] = anchor + text.getCornerOffset(corner);

    // A half-dark band under the text that fades out to both sides.
    glBindTexture(GL_TEXTURE_2D, 0);
    // Corners 0 and 1 are the text's left edge and 3 and 2 its right edge. The strip runs from
    // transparent, extend pixels to the left, through half-dark black over the text, to
    // transparent, extend pixels to the right.
    glBegin(GL_QUAD_STRIP);
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glVertex2d(corners[0].x() - extend, corners[0].y());
    glVertex2d(corners[1].x() - extend, corners[1].y());
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    glVertex2d(corners[0].x(), corners[0].y());
    glVertex2d(corners[1].x(), corners[1].y());
    glVertex2d(corners[3].x(), corners[3].y());
    glVertex2d(corners[2].x(), corners[2].y());
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glVertex2d(corners[3].x() + extend, corners[3].y());
    glVertex2d(corners[2].x() + extend, corners[2].y());
    glEnd();

    // The band has already been drawn when the text cannot be bound.
    if (!text.bind(GL_TEXTURE_2D)) return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    for (int corner = 0; corner < 4; ++corner) {
        text.emitTexCoord(corner);
        glVertex2d(corners[corner].x(), corners[corner].y());
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool HudOverlay::drawLevelName(const Timing::Time& now, double screenWidth, double screenHeight) {
    if (!isLevelNameShowing(now)) {
        // Once the banner is over its layout is dropped, so the next start lays it out again.
        bannerText->clearItems();
        return false;
    }
    // Centred across the screen. The text hangs down, so adding half its height puts its middle on
    // the offset line: 720 × 0.6 = 432, and with a height of 40 the top is at 452.
    const Math::Vector2 position(screenWidth / 2.0 - bannerText->getWidth() / 2.0,
                                 screenHeight * levelNameYOffsetFactor.getDouble() + sequenceHeight(*bannerText) / 2.0);
    drawSequence(bannerText, position, OpenGL::Color(1.0f, 1.0f, 1.0f, getLevelNameAlpha(now)));
    return true;
}

bool HudOverlay::drawMessageBox(int channel, double screenWidth, double screenHeight, Spatial::AlignedBox2D* drawn) {
    GlobalMessageManager* messages = GlobalMessageManager::getInstance();
    const ProgressiveMessage* message = messages ? messages->getFrontMessage(channel) : nullptr;
    std::shared_ptr<Texture::TextureRowSequence> text = messages ? messages->getChannelTexture(channel) : nullptr;
    // Returning false here also leaves render's hint with no box to avoid.
    if (!message || !text) return false;

    // Transmissions sit a fixed padding from the edge. Dialogue sits a fraction of the screen
    // width in, never less than the minimum.
    Math::Vector2 anchor(channel == transmissionChannel
                             ? transmissionXPadding.getDouble()
                             : std::max(dialogPortraitPaddingFactor.getDouble() * screenWidth,
                                        dialogPortraitMinPadding.getDouble()),
                         screenHeight * transmissionYOffsetFactor.getDouble());
    // Right-aligned messages mirror the x from the right edge: with a width of 1280 and a padding
    // of 20, the anchor moves to 1260.
    if (message->alignRight) anchor.setX(screenWidth - anchor.x());

    // Without a portrait the box stays a point at the anchor, and the text starts beside that
    // point.
    Spatial::AlignedBox2D box(anchor, anchor);
    const std::shared_ptr<MessagePortrait>& portrait = message->portrait;
    if (portrait) {
        const double w = portrait->getWidth(), h = portrait->getHeight();
        // A transmission portrait is centred on the anchor height but kept below the top of the
        // screen, then rounded up to a whole row. Anchor 600, height 128, screen 720: min(536,
        // 592) = 536. A dialogue portrait stands at the bottom.
        anchor.setY(channel == transmissionChannel ? std::ceil(std::min(anchor.y() - h / 2.0, screenHeight - h)) : 0.0);
        // For right alignment the box extends leftwards from the anchor.
        box = Spatial::AlignedBox2D(anchor, anchor + Math::Vector2(message->alignRight ? -w : w, h));
    }

    const double padding = messagePortraitPadding.getDouble();
    // The text goes on the far side of the portrait, padding away from it. Its top row sits a
    // fraction of the portrait's height above the box bottom, but never below the minimum height.
    const Math::Vector2 position(
        message->alignRight ? box.getMinX() - padding - text->getWidth() : box.getMaxX() + padding,
        std::max(box.getMinY() + box.getHeight() * progMessageYOffsetFactor.getDouble(),
                 progMessageMinHeight.getDouble()));
    drawTextFrame(*text, position);
    drawSequence(text, position, OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (drawn) {
        // As wide as the text will be once typed out, so that a hint moved
        // under the box stays there while the text grows.
        Spatial::AlignedBox2D covered = textBox(*text, position);
        // The wrapping width covers text that is still being typed; the current width covers text
        // wider than the wrap.
        const double fullWidth = std::max(text->getWidth(), text->getMaxWidth());
        if (message->alignRight) {
            covered = Spatial::AlignedBox2D(Math::Vector2(covered.getMaxX() - fullWidth, covered.getMinY()), covered.getMaxCorner());
        } else {
            covered = Spatial::AlignedBox2D(covered.getMinCorner(), Math::Vector2(covered.getMinX() + fullWidth, covered.getMaxY()));
        }
        if (portrait) covered.includeBounds(box);
        *drawn = framed(covered);
    }

    if (portrait) {
        drawFrame(box);
        // Transmission portraits are drawn additively, which lightens what lies under them;
        // standard blending is restored after.
        if (channel == transmissionChannel) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        portrait->render(box);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return true;
}

bool HudOverlay::drawTutorialMessage(double screenWidth, double screenHeight, const Spatial::AlignedBox2D* avoid) {
    GlobalMessageManager* messages = GlobalMessageManager::getInstance();
    if (!messages || messages->getTutorialText().empty() || !messages->getTutorialTexture()) return false;
    const std::shared_ptr<Texture::TextureRowSequence>& text = messages->getTutorialTexture();
    const double height = sequenceHeight(*text);
    // Placed so the text's top is at its height and its bottom at 0, which is enough to measure
    // how far the frame reaches.
    const Spatial::AlignedBox2D unframed = textBox(*text, Math::Vector2(0.0, height));
    // How far the frame reaches above the text, in rows.
    const double frameY = framed(unframed).getMaxY() - unframed.getMaxY();
    // The black below and above the level, in window rows.
    GameDisplay* display = GameDisplay::getInstance();
    const double x = display ? display->getCamera()->getCenter().x() : 0.0;
    // The level's bottom and top edges in window rows at the camera's x, clamped to the screen;
    // the rows outside them show black.
    const double levelBottom = std::min(screenHeight, std::max(0.0, worldToHud(Math::Vector2(x, levelBounds.getMinY())).y()));
    const double levelTop = std::min(screenHeight, std::max(0.0, worldToHud(Math::Vector2(x, levelBounds.getMaxY())).y()));
    // The band must hold the text with its frame both above and below it.
    const double needed = height + 2.0 * frameY;
    const bool fitsBelow = levelBottom >= needed, fitsAbove = screenHeight - levelTop >= needed;
    // The current band is kept while the hint still fits there. Otherwise the band below the level
    // is preferred, then the band above, then the top of the screen.
    if (!(hintPlace == hintBelowLevel && fitsBelow) && !(hintPlace == hintAboveLevel && fitsAbove)) {
        hintPlace = fitsBelow ? hintBelowLevel : fitsAbove ? hintAboveLevel : hintAtTop;
    }
    // The text hangs down from its position: its top row.
    double top = std::min(screenHeight * tutorialYOffsetFactor.getDouble() + height / 2.0, screenHeight - frameY);
    // Centred in the black band below the level: with the level's bottom at row 100 and a height
    // of 40, the text runs from 30 to 70.
    if (hintPlace == hintBelowLevel) top = levelBottom / 2.0 + height / 2.0;
    // Centred between the level's top edge and the top of the screen.
    if (hintPlace == hintAboveLevel) top = (levelTop + screenHeight) / 2.0 + height / 2.0;
    Math::Vector2 position(screenWidth / 2.0 - text->getWidth() / 2.0, top);
    if (avoid) {
        // Beside the box, at the same height, on the side of the screen the
        // box leaves free, when the hint fits there; else under the box,
        // lined up with its outer edge, off the middle of the screen where
        // the level's boards and screens hang over the player. Frame to
        // frame either way.
        const Spatial::AlignedBox2D hint = textBox(*text, position);
        const Spatial::AlignedBox2D hintFramed = framed(hint);
        // The hint moves only when its frame would meet the box's covered area.
        if (hintFramed.getIntersection(*avoid, nullptr)) {
            // How far the frame reaches to the side of the text.
            const double frameX = hint.getMinX() - hintFramed.getMinX();
            const bool boxOnLeft = avoid->getCenter().x() < screenWidth / 2.0;
            // Beside the box, with the hint's frame touching the box's outer edge.
            const double besideX =
                boxOnLeft ? avoid->getMaxX() + frameX : avoid->getMinX() - frameX - hint.getWidth();
            // Only when the hint's frame stays within the window on both sides.
            if (besideX - frameX >= 0.0 && besideX + hint.getWidth() + frameX <= screenWidth) {
                position.setX(besideX);
            } else {
                const double underX =
                    boxOnLeft ? avoid->getMinX() + frameX : avoid->getMaxX() - frameX - hint.getWidth();
                // Under the box, clamped so the frame stays on screen, with the hint's frame top
                // touching the box's bottom.
                position = Math::Vector2(std::max(frameX, std::min(underX, screenWidth - frameX - hint.getWidth())),
                                         avoid->getMinY() - (hintFramed.getMaxY() - hint.getMaxY()));
            }
        }
    }
    drawTextFrame(*text, position);
    drawSequence(text, position, OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return true;
}

void HudOverlay::drawDebugText(double screenHeight) {
    // Rebuilt every frame; clearing the strings drops last frame's textures once the sequence has
    // let go of them.
    debugText->clearItems();
    debugStrings.clear();
    const Timing::GlobalTimer* timer = Timing::GlobalTimer::getInstance();
    const Texture::GlobalSpriteManager* sprites = Texture::GlobalSpriteManager::getInstance();
    const char* const lines[2][2] = {{"FPS:", nullptr}, {"Dynamic Sprites:", nullptr}};
    const std::string counts[2] = {std::to_string(timer ? timer->getFrameCount() : 0),
                                   std::to_string(sprites ? sprites->getCache().getCount() : 0u)};
    for (int line = 0; line < 2; ++line) {
        // A break starts the second line; each line holds its label and its count as two items.
        if (line > 0) debugText->addBreak(0.0);
        for (const std::string& part : {std::string(lines[line][0]), counts[line]}) {
            debugStrings.push_back(std::make_shared<Texture::StringTexture>(part, tooltipStyle));
            debugText->addObject(debugStrings.back(), OpenGL::ColorPack());
        }
    }
    // At the top left corner, hanging down.
    drawSequence(debugText, Math::Vector2(0.0, screenHeight), OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void HudOverlay::drawSequence(const std::shared_ptr<Texture::TextureSequence>& sequence,
                              const Math::Vector2& position, const OpenGL::Color& color) {
    // An empty sequence draws nothing, which is also what a cleared banner gives.
    if (!sequence || sequence->getItemCount() == 0) return;
    sequenceRenderable.setSequence(sequence);
    sequenceRenderable.setOriginPoint(position);
    OpenGL::MultiplicativeColorApplier applier(color);
    Texture::BaseTextureBinder binder;
    sequenceRenderable.drawItems(binder, applier);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Position (10, 100) with a height of 40 and a width of 200 covers (10, 60) to (210, 100).
Spatial::AlignedBox2D HudOverlay::textBox(const Texture::TextureSequence& sequence, const Math::Vector2& position) {
    // The text hangs down from its position.
    return Spatial::AlignedBox2D(position - Math::Vector2(0.0, sequenceHeight(sequence)),
                                 position + Math::Vector2(sequence.getWidth(), 0.0));
}

// Grows the box by twice the frame texture's size, which is the frame drawBoxFrame draws around
// it; with no frame texture the box is returned unchanged.
Spatial::AlignedBox2D HudOverlay::framed(const Spatial::AlignedBox2D& box) const {
    Spatial::AlignedBox2D grown(box);
    if (frameTexture) grown.growBy(2.0 * frameTexture->getWidth(), 2.0 * frameTexture->getHeight());
    return grown;
}

void HudOverlay::drawTextFrame(const Texture::TextureSequence& sequence, const Math::Vector2& position) {
    if (!frameTexture || sequence.getItemCount() == 0) return;
    drawFrame(textBox(sequence, position));
}

void HudOverlay::drawFrame(const Spatial::AlignedBox2D& box) {
    if (!frameTexture || !frameTexture->bind(GL_TEXTURE_2D)) return;
    // Black at the message background alpha, so the frame texture darkens what lies beneath it.
    glColor4f(0.0f, 0.0f, 0.0f, messageBGAlpha.getFloat());
    OpenGL::drawBoxFrame(box, frameTexture->getWidth(), frameTexture->getHeight());
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace TWGame
}  // namespace Project
