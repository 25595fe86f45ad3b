/*
 * Queues progressive text messages on several channels and shows only one at a time. startNext
 * picks the front message queued first, and its sequencer types it character by character into
 * that channel's texture. update runs only the shown channel; once its text is complete, the hold
 * timer, set from the message's displayTime, counts down, and advance drops the message and starts
 * the next. The sequencer reports inline tags through handleTag, and activeChannel is set only
 * during that channel's sequencer update so a tag lands on the right channel. A separate tutorial
 * text is laid out at once and cleared when its timer runs out.
 */
#include "game/play/GlobalMessageManager.h"

#include <algorithm>
#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/TextureRowSequence.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/MessagePortraitFactory.h"

namespace Project {
namespace TWGame {

namespace {

// Timers count down to 0 and stay there: a channel left idle for weeks
// must not wrap its millisecond count round to a long wait.
void countDown(Timing::Time& timer, const Timing::Time& dt) {
    timer -= dt;
    if (timer < Timing::Time()) timer = Timing::Time();
}

}  // namespace

GlobalMessageManager::ChannelState::ChannelState()
    : texture(std::make_shared<Texture::TextureRowSequence>()), lastPortraitTagPosition(-1) {}

GlobalMessageManager::GlobalMessageManager()
    : tutorialLayout(Text::settingTextStyle("message.tutorial.defaultFont"), OpenGL::ColorPack()),
      tutorialTexture(std::make_shared<Texture::TextureRowSequence>()),
      activeChannel(noChannel),
      shownChannel(noChannel),
      queuedCount(0),
      tickDelay(Setting::findSetting("message.transmission.tickSoundDelay")),
      enabled(Setting::findSetting("message.enabled")) {
    const Text::TextStyle style = Text::settingTextStyle("message.transmission.defaultFont");
    // The per-character delay and the font are read once here; later changes to those settings do
    // not reach the sequencers.
    const Timing::Time characterDelay(Setting::findSetting("message.transmission.msPerCharacter").getInt());
    for (ChannelState& channel : channels) {
        channel.sequencer.setTextStyle(style);
        channel.sequencer.setCharacterDelay(characterDelay);
        channel.sequencer.setTarget(channel.texture);
        channel.sequencer.setNextTagHandler(this);
    }
}

GlobalMessageManager::~GlobalMessageManager() {}

void GlobalMessageManager::reset() {
    // Calls showTutorialText directly, so the text is cleared even while messages are disabled.
    showTutorialText(std::string());
    tutorialTimeLeft = Timing::Time();
    for (ChannelState& channel : channels) {
        channel.queue.clear();
        channel.texture->clearItems();
        channel.sequencer.setText(std::string());
        channel.tickTimer = Timing::Time();
        channel.holdTimer = Timing::Time();
        channel.lastPortraitTagPosition = -1;
    }
    shownChannel = noChannel;
}

void GlobalMessageManager::setScreenWidth(double width) {
    // Each width is the screen width times its factor, but never below its minimum: factor 0.5 and
    // minimum 500 give 500 on an 800-wide screen and 600 on a 1200-wide one.
    const double tutorialWidth = std::max(Setting::findSetting("message.tutorial.widthFactor").getDouble() * width,
                                          Setting::findSetting("message.tutorial.minWidth").getDouble());
    const double channelWidth =
        std::max(Setting::findSetting("message.transmission.widthFactor").getDouble() * width,
                 Setting::findSetting("message.transmission.minWidth").getDouble());
    tutorialTexture->setMaxWidth(tutorialWidth);
    for (ChannelState& channel : channels) channel.texture->setMaxWidth(channelWidth);
}

void GlobalMessageManager::setTutorialMessage(const std::string& text) {
    if (!enabled.getBool()) return;
    showTutorialText(text);
}

void GlobalMessageManager::showTutorialText(const std::string& text) {
    tutorialText = text;
    tutorialTexture->clearItems();
    tutorialLayout.reset();
    tutorialLayout.layoutText(text, *tutorialTexture);
    tutorialTexture->centerRows();
}

void GlobalMessageManager::setTutorialMessageDuration(const Timing::Time& duration) { tutorialTimeLeft = duration; }

void GlobalMessageManager::queueMessage(int channel, const ProgressiveMessage& message) {
    // A message with neither text nor portrait is ignored, as is any message while messages are
    // disabled.
    if (!isChannel(channel) || (message.text.empty() && !message.portrait) || !enabled.getBool()) return;
    Container::List<QueuedMessage>& queue = channels[channel].queue;
    // A full queue drops the new message rather than growing.
    if (queue.size() >= maxQueuedMessages) return;
    // queuedCount numbers every message across all channels, which is how startNext finds the
    // oldest.
    queue.pushBack(QueuedMessage{message, queuedCount++});
    startNext();
}

void GlobalMessageManager::update(const Timing::Time& dt) {
    if (tutorialTimeLeft > Timing::Time()) {
        tutorialTimeLeft -= dt;
        // A zero duration never starts the countdown, so that text stays until replaced.
        if (tutorialTimeLeft <= Timing::Time()) showTutorialText(std::string());
    }
    // Only the shown message runs: one that waits its turn must not type
    // or time out unseen.
    if (isChannel(shownChannel)) updateChannel(shownChannel, dt);
}

void GlobalMessageManager::updateChannel(int c, const Timing::Time& dt) {
    ChannelState& channel = channels[c];
    Text::ProgressiveTextSequencer& sequencer = channel.sequencer;
    if (sequencer.isComplete() || sequencer.getText().empty()) {
        countDown(channel.holdTimer, dt);
        if (channel.holdTimer <= Timing::Time()) advance(c);
    } else {
        // Set only around sequencer.update, the call that reports tags to handleTag.
        activeChannel = c;
        countDown(channel.holdTimer, dt);
        countDown(channel.tickTimer, dt);
        const int32_t before = sequencer.getCharacterCount();
        sequencer.update(dt);
        // The tick plays only on frames that added characters and only after tickTimer has run
        // out, so fast typing gives at most one tick per "message.transmission.tickSoundDelay".
        if (sequencer.getCharacterCount() > before && channel.tickTimer <= Timing::Time()) {
            GlobalGUIAudio* audio = GlobalGUIAudio::getInstance();
            if (audio) audio->playSound(GlobalGUIAudio::dialogTickSound);
            channel.tickTimer = Timing::Time(tickDelay.getInt());
        }
        // The hold time is armed on the frame the text completes; before that holdTimer is 0, and
        // countDown keeps it there.
        if (sequencer.isComplete() && !channel.queue.isEmpty()) {
            channel.holdTimer = channel.queue.begin()->message.displayTime;
        }
        activeChannel = noChannel;
    }
    if (shownChannel == c && !channel.queue.isEmpty()) {
        const std::shared_ptr<MessagePortrait> portrait = channel.queue.begin()->message.portrait;
        if (portrait) {
            portrait->followText(sequencer);
            portrait->update(dt);
        }
    }
}

void GlobalMessageManager::advance(int c) {
    ChannelState& channel = channels[c];
    // The queue front is the shown message; dropping it exposes the channel's next one.
    if (!channel.queue.isEmpty()) channel.queue.popFront();
    // The channel is left blank until its next message has its turn.
    channel.texture->clearItems();
    channel.sequencer.setText(std::string());
    channel.holdTimer = Timing::Time();
    shownChannel = noChannel;
    startNext();
}

void GlobalMessageManager::startNext() {
    if (isChannel(shownChannel)) return;
    int next = noChannel;
    for (int c = 0; c < channelCount; ++c) {
        if (channels[c].queue.isEmpty()) continue;
        // Example: fronts numbered 7 on channel 0 and 4 on channel 1 start channel 1, since 4 was
        // queued first.
        if (!isChannel(next) || channels[c].queue.begin()->number < channels[next].queue.begin()->number) next = c;
    }
    if (isChannel(next)) startFront(next);
}

void GlobalMessageManager::startFront(int c) {
    ChannelState& channel = channels[c];
    channel.texture->clearItems();
    // Restarted before the new text is set, with the tag position reset, so the new message types
    // from its first character and its own portrait tags are handled.
    channel.sequencer.restart();
    channel.lastPortraitTagPosition = -1;
    channel.holdTimer = Timing::Time();
    channel.sequencer.setText(channel.queue.begin()->message.text);
    shownChannel = c;
}

void GlobalMessageManager::handleTag(const std::string& name, const std::string& content, int32_t position) {
    if (name != "portrait" || !isChannel(activeChannel)) return;
    ChannelState& channel = channels[activeChannel];
    // A tag at or before the last handled position is ignored, so a tag reported again does not
    // recreate the portrait; tags while the sequencer waits are ignored too.
    if (position <= channel.lastPortraitTagPosition || channel.queue.isEmpty() || channel.sequencer.isWaiting()) {
        return;
    }
    std::istringstream in(content);
    std::string portraitName;
    Misc::readBracedString(in, portraitName);
    // The portrait replaces the one the front message was queued with.
    channel.queue.begin()->message.portrait = createMessagePortrait(portraitName);
    channel.lastPortraitTagPosition = position;
}

const ProgressiveMessage* GlobalMessageManager::getFrontMessage(int channel) const {
    if (!isChannel(channel) || channels[channel].queue.isEmpty()) return nullptr;
    return &channels[channel].queue.begin()->message;
}

std::shared_ptr<Texture::TextureRowSequence> GlobalMessageManager::getChannelTexture(int channel) const {
    return isChannel(channel) ? channels[channel].texture : std::shared_ptr<Texture::TextureRowSequence>();
}

std::uint32_t GlobalMessageManager::getQueueSize(int channel) const {
    return isChannel(channel) ? channels[channel].queue.size() : 0;
}

const Text::ProgressiveTextSequencer* GlobalMessageManager::getSequencer(int channel) const {
    return isChannel(channel) ? &channels[channel].sequencer : nullptr;
}

}  // namespace TWGame
}  // namespace Project
