#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "graphics/text/CustomTagHandler.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "signal/trigger/MessageSink.h"
#include "signal/trigger/ProgressiveMessage.h"

namespace Project {
namespace Texture {
class TextureRowSequence;
}

namespace TWGame {

// The in-level messages the scripted triggers ask for, laid out for the HUD
// to draw (the manager draws nothing itself):
// - one tutorial hint at a time, laid out at once and shown for a while;
// - transmissions on two channels (0 transmissions, 1 dialogue), each a
//   queue whose front message is typed out character by character with a
//   ticking sound, beside its portrait, and held for its display time after
//   the last character before the next one starts.
//
// The HUD has room for one transmission box, so the channels take turns:
// one message at a time is shown, and of the two channels' front messages
// the one queued first goes next. A conversation chained across both
// channels thus plays line after line, each typed out in full, and no line
// runs unseen behind another.
//
// The game loop owns it, registers it (as this class and as the triggers'
// MessageSink), resets it at every level start and updates it once a frame.
class GlobalMessageManager : public Misc::Singleton<GlobalMessageManager>,
                             public Text::CustomTagHandler,
                             public MessageSink {
public:
    using Misc::Singleton<GlobalMessageManager>::getInstance;
    using Misc::Singleton<GlobalMessageManager>::setInstance;
    using Misc::Singleton<GlobalMessageManager>::hasInstance;

    enum Channel { transmissionChannel = 0, dialogChannel = 1, channelCount = 2, noChannel = 2 };
    // A channel's queue takes no more than this: a level that feeds a message
    // trigger from an oscillator would otherwise grow it for ever. Messages
    // queued beyond it are refused; those already queued keep their turn.
    static constexpr std::uint32_t maxQueuedMessages = 64;

    // Reads the fonts ("message.tutorial.defaultFont",
    // "message.transmission.defaultFont") and the character delay
    // ("message.transmission.msPerCharacter") now.
    GlobalMessageManager();
    ~GlobalMessageManager() override;

    GlobalMessageManager(const GlobalMessageManager&) = delete;
    GlobalMessageManager& operator=(const GlobalMessageManager&) = delete;

    // At a level start: no tutorial hint, both channels empty and blank.
    void reset();
    // The wrapping widths of the tutorial box and the transmission boxes
    // for a window of that width (pixels).
    void setScreenWidth(double width);

    // Nothing while "message.enabled" is off. The time left is not touched.
    void setTutorialMessage(const std::string& text) override;
    void setTutorialMessageDuration(const Timing::Time& duration) override;
    // Nothing for a channel other than 0 or 1, a message with neither text
    // nor portrait, while "message.enabled" is off, or when the channel
    // holds maxQueuedMessages already. A message queued while no message is
    // shown starts at once; otherwise it waits its turn.
    void queueMessage(int channel, const ProgressiveMessage& message) override;

    // Once a frame: counts the tutorial hint down, types and holds the
    // shown message, ticks, and moves its portrait.
    void update(const Timing::Time& dt);

    // The "portrait" tag: the front message of the channel being typed
    // takes the portrait named by the tag's content.
    void handleTag(const std::string& name, const std::string& content, int32_t position) override;

    // The channel whose front message is being shown (typed or held);
    // noChannel when none is.
    int getShownChannel() const { return shownChannel; }
    // The front of the channel's queue, shown or waiting its turn. Null when
    // the channel is empty or no channel.
    const ProgressiveMessage* getFrontMessage(int channel) const;
    // Empty for no channel.
    std::shared_ptr<Texture::TextureRowSequence> getChannelTexture(int channel) const;
    const std::string& getTutorialText() const { return tutorialText; }
    const std::shared_ptr<Texture::TextureRowSequence>& getTutorialTexture() const { return tutorialTexture; }

    const Timing::Time& getTutorialTimeLeft() const { return tutorialTimeLeft; }
    // 0 for no channel.
    std::uint32_t getQueueSize(int channel) const;
    // Null for no channel.
    const Text::ProgressiveTextSequencer* getSequencer(int channel) const;

private:
    // A message in its queue, with its place in the order of queueing
    // across both channels.
    struct QueuedMessage {
        ProgressiveMessage message;
        std::uint64_t number;
    };

    struct ChannelState {
        ChannelState();

        Container::List<QueuedMessage> queue;
        Text::ProgressiveTextSequencer sequencer;
        std::shared_ptr<Texture::TextureRowSequence> texture;
        Timing::Time holdTimer;
        Timing::Time tickTimer;
        int32_t lastPortraitTagPosition;
    };

    static bool isChannel(int channel) { return channel == transmissionChannel || channel == dialogChannel; }
    void showTutorialText(const std::string& text);
    void updateChannel(int channel, const Timing::Time& dt);
    void advance(int channel);
    // When no message is shown: the earliest queued front message of the
    // two channels starts.
    void startNext();
    void startFront(int channel);

    Text::FormattedTextSequencer tutorialLayout;
    std::string tutorialText;
    std::shared_ptr<Texture::TextureRowSequence> tutorialTexture;
    Timing::Time tutorialTimeLeft;
    int activeChannel;
    int shownChannel;
    std::uint64_t queuedCount;
    ChannelState channels[channelCount];
    Setting::SettingHandle tickDelay;
    Setting::SettingHandle enabled;
};

}  // namespace TWGame
}  // namespace Project
