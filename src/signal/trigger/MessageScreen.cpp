/*
 * A receive trigger drawn in the world as a framed box of text, typed out character by character
 * with a tick sound or laid out at once. The sequencer writes into the row sequence that the text
 * renderable draws, so both share that one object. parse fixes the box, options and text.
 * addedToWorld registers the screen for rendering over the box's bounds, so it must follow parse.
 * updatePhase6 decides visibility and advances the typing each frame; render draws the frame and,
 * when visible, the text.
 */
#include "signal/trigger/MessageScreen.h"

#include <algorithm>

#include "effect/EffectDrawHelpers.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/math/Color.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureRowSequence.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWObject {

namespace {

// Every screen has its own sources; a setting cannot make one take them all.
const int maxSources = 16;

unsigned sourceCount() {
    const int count = Setting::findSetting("message.screen.numMultiSources").getInt();
    // The setting is clamped to 1 through 16: 0 gives 1, and 40 gives 16.
    return static_cast<unsigned>(std::min(maxSources, std::max(1, count)));
}

}  // namespace

MessageScreen::MessageScreen()
    : alignMode(alignTopLeft),
      cornerSprite(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/display/messageScreen/corner")),
      rows(std::make_shared<Texture::TextureRowSequence>()),
      visible(false),
      box(Math::Vector2(), Math::Vector2()),
      progressive(true),
      textStyle(Text::settingTextStyle("message.screen.defaultFont")),
      textSpeedFactor(std::make_shared<Property::DoubleProperty>("TextSpeedFactor", 1.0)),
      soundPool(sourceCount(), Audio::SoundEffectChannel),
      tickSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, "display/messageScreenTick")),
      tickDelay(Setting::findSetting("message.screen.tickSoundDelay")),
      wordScale(Setting::findSetting("message.screen.wordScaleFactor")) {
    // The renderable draws the same rows the sequencer fills, which is how typed text reaches the
    // screen.
    textRenderable.setSequence(rows);
    sequencer.setTextStyle(textStyle);
    sequencer.setScale(wordScale.getDouble());
    sequencer.setTarget(rows);
    textSpeedFactor->setMinimum(0.5);
    textSpeedFactor->setMaximum(5.0);
    addProperty(textSpeedFactor);
    getRenderState().setDepth(Setting::findSetting("render.backObject2Depth").getDouble());
}

MessageScreen::~MessageScreen() {}

void MessageScreen::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    // A screen without a shape is an empty box at its position.
    std::shared_ptr<const Spatial::SpatialObject2D> shape = mapObject.getShape();
    if (shape) {
        box.setToBoundsOf(*shape);
    } else {
        box.setToPoint(mapObject.getPosition());
    }
    // Rows wrap at the box's width, which is zero for a screen without a shape.
    rows->setMaxWidth(box.getWidth());
    AbstractReceiveTrigger::parseObject(context);
    loadProperties(mapObject);
    TWMap::readMapObjectBool(mapObject, "Progressive", progressive);
    std::string mode;
    if (TWMap::readMapObjectString(mapObject, "AlignMode", mode)) {
        // Only "TopCentered" and "Centered" are recognised; any other string gives top-left, and
        // an absent key keeps the default.
        alignMode = mode == "TopCentered" ? alignTopCentered : mode == "Centered" ? alignCentered : alignTopLeft;
    }
    // Set after loadProperties so a map's "TextSpeedFactor" counts.
    sequencer.setCharacterDelay(getCharacterDelay());
    parseMessages(mapObject);
    // refreshText comes last, after every option that changes the layout has been read.
    refreshText();
}

void MessageScreen::parseMessages(const Map::MapObject&) {}

void MessageScreen::addedToWorld(World::GameWorld& world) {
    Spatial::AlignedBox2D bounds(box);
    // The frame reaches the corner sprite's size beyond the box on every side.
    if (cornerSprite) {
        const double band = std::max(cornerSprite->getWidth(), cornerSprite->getHeight());
        // A 16 by 24 corner sprite gives a band of 24, so grow receives 48.
        bounds.grow(2.0 * band);
    }
    std::shared_ptr<MessageScreen> self = std::dynamic_pointer_cast<MessageScreen>(getSelf().lock());
    // Without a shared owner, the screen is not registered for rendering.
    if (!self) return;
    world.addBoundedRenderable(std::weak_ptr<Render::Renderable>(self), false, Spatial::ShapeList(bounds, "bounds"),
                               Math::Vector2());
}

Timing::Time MessageScreen::getCharacterDelay() const {
    // The delay falls as the factor rises: 40 ms per character gives 20 ms at factor 2 and 80 ms
    // at factor 0.5.
    return Timing::Time(Setting::findSetting("message.screen.msPerCharacter").getInt()) / textSpeedFactor->getValue();
}

void MessageScreen::propertyChanged(Property::Property& property) {
    if (&property == textSpeedFactor.get()) sequencer.setCharacterDelay(getCharacterDelay());
}

void MessageScreen::applyRowAlignment() {
    // Top-left rows keep their layout.
    if (alignMode == alignTopCentered || alignMode == alignCentered) rows->centerRows();
}

void MessageScreen::refreshText() {
    // What the rows show goes at once, not when the first new character
    // comes.
    rows->clearItems();
    // Progressive text starts empty and fills over later updatePhase6 calls; otherwise a local
    // sequencer with the same style and scale fills the rows now.
    if (progressive) {
        sequencer.restart();
        sequencer.setText(getText());
    } else {
        Text::FormattedTextSequencer layout(textStyle, OpenGL::ColorPack());
        layout.setScale(wordScale.getDouble());
        layout.layoutText(getText(), *rows);
    }
    applyRowAlignment();
}

void MessageScreen::updatePhase6(World::PhaseContext& context) {
    // Without senders the screen always shows; with senders, it shows only while the signal is on.
    visible = !hasSenders() || isSignalOn();
    // Hidden or fixed text stops here, so typing pauses while the screen is hidden.
    if (!visible || !progressive) return;
    const Timing::Time& dt = context.getTime();
    // Counted down only while it runs, so that long typing cannot wind it
    // below any bound.
    if (tickTimer > Timing::Time()) tickTimer -= dt;
    const int32_t before = sequencer.getCharacterCount();
    sequencer.update(dt);
    // At most one tick plays per frame and per tickDelay. With 60 ms and 16 ms frames, a tick
    // plays and the timer runs 60, 44, 28, 12, -4, so the next tick can come on the fifth frame.
    if (sequencer.getCharacterCount() > before && tickTimer <= Timing::Time()) {
        soundPool.play(tickSound, Audio::AudioPlayParams(box.getCenter()));
        tickTimer = Timing::Time(tickDelay.getInt());
    }
    // Reapplied each frame because newly typed characters may add or widen rows.
    applyRowAlignment();
}

Math::Vector2 MessageScreen::getTextOrigin() const {
    const double width = rows->getWidth();
    const double extent = rows->getBottom();
    switch (alignMode) {
        case alignTopCentered:
            return Math::Vector2(box.getCenter().x() - width / 2.0, box.getMaxY());
        case alignCentered:
            // A box centre of (100, 50) with rows 80 wide and a bottom of 40 gives the origin (60,
            // 30).
            return box.getCenter() - Math::Vector2(width / 2.0, extent / 2.0);
        default:
            return Math::Vector2(box.getMinX(), box.getMaxY());
    }
}

void MessageScreen::render(Render::RenderingInterface& renderer) {
    std::shared_ptr<Texture::TextureObject> frame = cornerSprite ? cornerSprite->getTexture() : nullptr;
    // The frame is drawn whenever its texture binds and is loaded, even while the text is hidden.
    if (frame && renderer.bindTexture(*frame) && frame->isLoaded()) {
        OpenGL::drawBoxFrame(box, cornerSprite->getWidth(), cornerSprite->getHeight());
    }
    if (!visible) return;
    renderer.setVertexGlowColor(OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));
    textRenderable.setOriginPoint(getTextOrigin());
    textRenderable.drawItems(renderer, renderer);
}

}  // namespace TWObject
}  // namespace Project
