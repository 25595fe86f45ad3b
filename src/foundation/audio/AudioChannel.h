#pragma once

#include <string>

namespace Project {
namespace Audio {

// The three mixing channels of the game. Each has one volume, held by the
// GlobalAudioManager and kept in the setting audioVolumeSettingKey(channel).
// Channels are passed around as plain ints; only 0 to 2 are valid, and the
// per-channel arrays are indexed with them unchecked.
enum AudioChannel {
    SoundEffectChannel = 0,
    MusicChannel = 1,
    InterfaceChannel = 2,
    AudioChannelCount = 3
};

// "soundEffect", "music", "interface"; empty for any other number.
std::string audioChannelName(int channel);
// "Sound Effects", "Music", "Interface"; empty for any other number.
std::string audioChannelDisplayName(int channel);
// "audio.volume." followed by the channel's name ("audio.volume." alone for
// a number that is no channel).
std::string audioVolumeSettingKey(int channel);

}  // namespace Audio
}  // namespace Project
