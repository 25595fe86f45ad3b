#include "game/play/HudOverlay.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "effect/EffectDrawHelpers.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/ColorPack.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/timing/GlobalTimer.h"
#include "game/menu/MenuPageHandler.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/MultiplicativeColorApplier.h"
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
#include "player/PlayerWeaponState.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/Weapon.h"

namespace Project {
namespace TWGame {

namespace {

const int transmissionChannel = 0;
const int dialogChannel = 1;

double sequenceHeight(const Texture::TextureSequence& sequence) { return -sequence.getBottom(); }

}  // namespace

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
      frameTexture(menuSpriteTexture("gui/fadeBorderCornerSmall")) {}

HudOverlay::~HudOverlay() {}

void HudOverlay::startLevelName(const Timing::Time& now, double screenWidth) {
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    const LevelOutline* outline = levels ? levels->getCurrentOutline() : nullptr;
    if (outline) {
        bannerText->clearItems();
        bannerText->setMaxWidth(std::max(screenWidth * Setting::findSetting("HUD.levelName.widthFactor").getDouble(),
                                         Setting::findSetting("HUD.levelName.minWidth").getDouble()));
        Text::FormattedTextSequencer sequencer(Text::settingTextStyle("HUD.levelName.font"), OpenGL::ColorPack());
        sequencer.layoutText(outline->name, *bannerText);
        bannerText->centerRows();
    }
    bannerFadeInEnd = now + Timing::Time(levelNameFadeDuration.getInt());
    bannerFadeOutStart = bannerFadeInEnd + Timing::Time(levelNameDuration.getInt());
}

bool HudOverlay::isLevelNameShowing(const Timing::Time& now) const {
    return now < bannerFadeOutStart + Timing::Time(levelNameFadeDuration.getInt());
}

float HudOverlay::getLevelNameAlpha(const Timing::Time& now) const {
    if (!isLevelNameShowing(now)) return 0.0f;
    const double duration = levelNameFadeDuration.getDouble();
    if (duration <= 0.0) return 1.0f;
    double alpha = 1.0;
    if (now < bannerFadeInEnd) {
        alpha = 1.0 - (bannerFadeInEnd - now).getMilliseconds() / duration;
    } else if (now > bannerFadeOutStart) {
        alpha = 1.0 - (now - bannerFadeOutStart).getMilliseconds() / duration;
    }
    return static_cast<float>(std::min(1.0, std::max(0.0, alpha)));
}

void HudOverlay::render(const Timing::Time& now, double screenWidth, double screenHeight,
                        const TWObject::Activator* activator, float messageOpacity) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (enableReticule.getBool()) drawReticule(screenHeight);
    setProjection(Math::Vector2(0.0, 0.0), Math::Vector2(screenWidth, screenHeight));
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (activator && activatorTooltipEnabled.getBool()) drawActivatorTooltip(*activator);
    // The banner shows alone. After it, the one transmission or dialogue
    // box the message manager shows, and the tutorial hint below it: they
    // lie in different places, and a hint hidden behind a box would run out
    // its time unseen.
    const float opacity = std::min(1.0f, std::max(0.0f, messageOpacity));
    if (!drawLevelName(now, screenWidth, screenHeight) && opacity > 0.0f) {
        GlobalMessageManager* messages = GlobalMessageManager::getInstance();
        if (messages) drawMessageBox(messages->getShownChannel(), screenWidth, screenHeight, opacity);
        drawTutorialMessage(screenWidth, screenHeight, opacity);
    }
    if (showDebugText.getBool()) drawDebugText(screenHeight);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void HudOverlay::drawReticule(double screenHeight) {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    if (!weapons) return;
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
        const bool another = weapons->getReticule(request);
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
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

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

Math::Vector2 HudOverlay::worldToHud(const Math::Vector2& point) const {
    GameDisplay* display = GameDisplay::getInstance();
    const Math::Vector2 view = display ? display->getCamera()->worldToView(point) : Math::Vector2();
    return Math::Vector2(view.x() * sizePixel.x(), view.y() * sizePixel.y()) + originPixel;
}

void HudOverlay::placeTooltip(const Math::Vector2& anchor, const Math::Vector2 cornerOffsets[4], double lift,
                              Math::Vector2 corners[4]) {
    for (int corner = 0; corner < 4; ++corner) corners[corner] = anchor + cornerOffsets[corner] + Math::Vector2(0.0, lift);
}

void HudOverlay::drawActivatorTooltip(const TWObject::Activator& activator) {
    Texture::StringTexture& text = *tooltipText;
    text.setTextAndStyle(activator.getPrompt(), tooltipStyle);
    text.setForcedHeight(text.getNaturalHeight() * activatorTooltipScale.getDouble());
    std::shared_ptr<TWObject::ActivatorCollisionObject> area = activator.getCollisionObject();
    if (!area || !text.isLoaded()) return;

    GameDisplay* display = GameDisplay::getInstance();
    const double lift = display ? display->worldToPixels(activatorTooltipYOffset.getDouble()) : 0.0;
    Math::Vector2 offsets[4], corners[4];
    for (int corner = 0; corner < 4; ++corner) offsets[corner] = text.getCornerOffset(corner);
    placeTooltip(worldToHud(area->getPosition() + activator.getActivationPoint()), offsets, lift, corners);

    // A half-dark band under the text that fades out to both sides.
    const Math::Vector2 extend(activatorTooltipFadeExtend.getDouble(), 0.0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBegin(GL_QUAD_STRIP);
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glVertex2d(corners[0].x() - extend.x(), corners[0].y());
    glVertex2d(corners[1].x() - extend.x(), corners[1].y());
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    glVertex2d(corners[0].x(), corners[0].y());
    glVertex2d(corners[1].x(), corners[1].y());
    glVertex2d(corners[3].x(), corners[3].y());
    glVertex2d(corners[2].x(), corners[2].y());
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glVertex2d(corners[3].x() + extend.x(), corners[3].y());
    glVertex2d(corners[2].x() + extend.x(), corners[2].y());
    glEnd();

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
        bannerText->clearItems();
        return false;
    }
    const Math::Vector2 position(screenWidth / 2.0 - bannerText->getWidth() / 2.0,
                                 screenHeight * levelNameYOffsetFactor.getDouble() + sequenceHeight(*bannerText) / 2.0);
    drawSequence(bannerText, position, OpenGL::Color(1.0f, 1.0f, 1.0f, getLevelNameAlpha(now)));
    return true;
}

bool HudOverlay::drawMessageBox(int channel, double screenWidth, double screenHeight, float opacity) {
    GlobalMessageManager* messages = GlobalMessageManager::getInstance();
    const ProgressiveMessage* message = messages ? messages->getFrontMessage(channel) : nullptr;
    std::shared_ptr<Texture::TextureRowSequence> text = messages ? messages->getChannelTexture(channel) : nullptr;
    if (!message || !text) return false;

    Math::Vector2 anchor(channel == transmissionChannel
                             ? transmissionXPadding.getDouble()
                             : std::max(dialogPortraitPaddingFactor.getDouble() * screenWidth,
                                        dialogPortraitMinPadding.getDouble()),
                         screenHeight * transmissionYOffsetFactor.getDouble());
    if (message->alignRight) anchor.setX(screenWidth - anchor.x());

    Spatial::AlignedBox2D box(anchor, anchor);
    const std::shared_ptr<MessagePortrait>& portrait = message->portrait;
    if (portrait) {
        const double w = portrait->getWidth(), h = portrait->getHeight();
        anchor.setY(channel == transmissionChannel ? std::ceil(std::min(anchor.y() - h / 2.0, screenHeight - h)) : 0.0);
        box = Spatial::AlignedBox2D(anchor, anchor + Math::Vector2(message->alignRight ? -w : w, h));
    }

    const double padding = messagePortraitPadding.getDouble();
    const Math::Vector2 position(
        message->alignRight ? box.getMinX() - padding - text->getWidth() : box.getMaxX() + padding,
        std::max(box.getMinY() + box.getHeight() * progMessageYOffsetFactor.getDouble(),
                 progMessageMinHeight.getDouble()));
    drawTextFrame(*text, position, opacity);
    drawSequence(text, position, OpenGL::Color(1.0f, 1.0f, 1.0f, opacity));

    if (portrait) {
        drawFrame(box, opacity);
        if (channel == transmissionChannel) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glColor4f(1.0f, 1.0f, 1.0f, opacity);
        portrait->render(box);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return true;
}

bool HudOverlay::drawTutorialMessage(double screenWidth, double screenHeight, float opacity) {
    GlobalMessageManager* messages = GlobalMessageManager::getInstance();
    if (!messages || messages->getTutorialText().empty() || !messages->getTutorialTexture()) return false;
    const std::shared_ptr<Texture::TextureRowSequence>& text = messages->getTutorialTexture();
    const Math::Vector2 position(screenWidth / 2.0 - text->getWidth() / 2.0,
                                 screenHeight * tutorialYOffsetFactor.getDouble() + sequenceHeight(*text) / 2.0);
    drawTextFrame(*text, position, opacity);
    drawSequence(text, position, OpenGL::Color(1.0f, 1.0f, 1.0f, opacity));
    return true;
}

void HudOverlay::drawDebugText(double screenHeight) {
    debugText->clearItems();
    debugStrings.clear();
    const Timing::GlobalTimer* timer = Timing::GlobalTimer::getInstance();
    const Texture::GlobalSpriteManager* sprites = Texture::GlobalSpriteManager::getInstance();
    const char* const lines[2][2] = {{"FPS:", nullptr}, {"Dynamic Sprites:", nullptr}};
    const std::string counts[2] = {std::to_string(timer ? timer->getFrameCount() : 0),
                                   std::to_string(sprites ? sprites->getCache().getCount() : 0u)};
    for (int line = 0; line < 2; ++line) {
        if (line > 0) debugText->addBreak(0.0);
        for (const std::string& part : {std::string(lines[line][0]), counts[line]}) {
            debugStrings.push_back(std::make_shared<Texture::StringTexture>(part, tooltipStyle));
            debugText->addObject(debugStrings.back(), OpenGL::ColorPack());
        }
    }
    drawSequence(debugText, Math::Vector2(0.0, screenHeight), OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void HudOverlay::drawSequence(const std::shared_ptr<Texture::TextureSequence>& sequence,
                              const Math::Vector2& position, const OpenGL::Color& color) {
    if (!sequence || sequence->getItemCount() == 0) return;
    sequenceRenderable.setSequence(sequence);
    sequenceRenderable.setOriginPoint(position);
    OpenGL::MultiplicativeColorApplier applier(color);
    Texture::BaseTextureBinder binder;
    sequenceRenderable.drawItems(binder, applier);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void HudOverlay::drawTextFrame(const Texture::TextureSequence& sequence, const Math::Vector2& position,
                               float opacity) {
    if (!frameTexture || sequence.getItemCount() == 0) return;
    // The text hangs down from its position.
    drawFrame(Spatial::AlignedBox2D(position - Math::Vector2(0.0, sequenceHeight(sequence)),
                                    position + Math::Vector2(sequence.getWidth(), 0.0)),
              opacity);
}

void HudOverlay::drawFrame(const Spatial::AlignedBox2D& box, float opacity) {
    if (!frameTexture || !frameTexture->bind(GL_TEXTURE_2D)) return;
    glColor4f(0.0f, 0.0f, 0.0f, messageBGAlpha.getFloat() * opacity);
    OpenGL::drawBoxFrame(box, frameTexture->getWidth(), frameTexture->getHeight());
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace TWGame
}  // namespace Project
