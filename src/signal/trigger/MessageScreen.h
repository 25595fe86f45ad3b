#pragma once

#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/timing/Time.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseRenderable.h"
#include "graphics/render/TextureSequenceRenderable.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "level/parser/SelfParsingObject.h"
#include "object/PropertySettableMap.h"

namespace Project {
namespace Audio {
class Sound;
}
namespace Map {
class MapObject;
}
namespace Property {
class DoubleProperty;
}
namespace Texture {
class Sprite;
class TextureRowSequence;
}

namespace TWObject {

// A framed text display placed in the level: the box is the map object's
// shape, a textured frame is drawn around it, and inside it a text is typed
// out character by character with a ticking sound, or shown at once. The
// text shows while the screen's input is on, or always when nothing is wired
// to it; typing pauses while it is hidden.
class MessageScreen : public World::WorldObject,
                      public Render::BaseRenderable,
                      public TWMap::SelfParsingObject,
                      public TWSignal::SignalReceiver,
                      public PropertySettableMap {
public:
    enum AlignMode { alignTopLeft = 0, alignTopCentered = 1, alignCentered = 2 };

    // The frame sprite, the font ("message.screen.defaultFont"), the word
    // scale, the tick sound and its sources are looked up here.
    MessageScreen();
    ~MessageScreen() override;

    MessageScreen(const MessageScreen&) = delete;
    MessageScreen& operator=(const MessageScreen&) = delete;

    // The box from the map object's shape, the input, the settable
    // properties, "Progressive" and "AlignMode".
    void parse(TWMap::ParseContext& context) override;
    // Registers itself for drawing while its framed box is in view.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase6() const override { return true; }
    // Once a frame: visibility, typing and ticks.
    void updatePhase6(World::PhaseContext& context) override;
    void render(Render::RenderingInterface& renderer) override;
    // A change of "TextSpeedFactor" applies to the typing at once.
    void propertyChanged(Property::Property& property) override;

    virtual std::string getText() const = 0;
    // Starts the current text again: typed from its first character, or laid
    // out at once when not progressive.
    virtual void refreshText();

    // "message.screen.msPerCharacter" over the text speed factor.
    Timing::Time getCharacterDelay() const;
    // Rows centred within the text's width in the centred modes.
    void applyRowAlignment();

    bool isScreenVisible() const { return visible; }
    bool isProgressive() const { return progressive; }
    int getAlignMode() const { return alignMode; }
    const Spatial::AlignedBox2D& getBox() const { return box; }
    const std::shared_ptr<Texture::TextureRowSequence>& getRows() const { return rows; }
    const Text::ProgressiveTextSequencer& getSequencer() const { return sequencer; }
    // Where the first row's top-left corner is drawn.
    Math::Vector2 getTextOrigin() const;

protected:
    // Reads what a subclass adds after the shared parse: none here.
    virtual void parseMessages(const Map::MapObject& mapObject);

private:
    int alignMode;
    std::shared_ptr<const Texture::Sprite> cornerSprite;
    std::shared_ptr<Texture::TextureRowSequence> rows;
    Render::TextureSequenceRenderable textRenderable;
    Text::ProgressiveTextSequencer sequencer;
    bool visible;
    Spatial::AlignedBox2D box;
    bool progressive;
    Text::TextStyle textStyle;
    std::shared_ptr<Property::DoubleProperty> textSpeedFactor;
    Audio::AudioSourcePool soundPool;
    std::shared_ptr<const Audio::Sound> tickSound;
    Timing::Time tickTimer;
    Setting::SettingHandle tickDelay;
    Setting::SettingHandle wordScale;
};

}  // namespace TWObject
}  // namespace Project
