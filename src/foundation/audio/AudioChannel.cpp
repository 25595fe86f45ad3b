/*
 * Maps each channel number to its setting name and its display label through switches. Any number
 * that is not a channel falls to the default case and gives an empty string.
 */
#include "foundation/audio/AudioChannel.h"

namespace Project {
namespace Audio {

std::string audioChannelName(int channel) {
    switch (channel) {
        case SoundEffectChannel: return "soundEffect";
        case MusicChannel: return "music";
        case InterfaceChannel: return "interface";
        default: return std::string();
    }
}

std::string audioChannelDisplayName(int channel) {
    switch (channel) {
        case SoundEffectChannel: return "Sound Effects";
        case MusicChannel: return "Music";
        case InterfaceChannel: return "Interface";
        default: return std::string();
    }
}

std::string audioVolumeSettingKey(int channel) {
    // Example: MusicChannel gives "audio.volume.music".
    return "audio.volume." + audioChannelName(channel);
}

}  // namespace Audio
}  // namespace Project
