#pragma once

namespace Project {
namespace Platform {

// While it lives, whatever is written to the standard error stream goes
// nowhere. The sound and video libraries print their own complaints there
// when they probe for a device the machine does not have (a sound card
// above all: a dozen lines from ALSA); the game says in one line of its own
// what it could not open, so it silences them while it asks.
class StandardErrorSilencer {
public:
    StandardErrorSilencer();
    ~StandardErrorSilencer();

    StandardErrorSilencer(const StandardErrorSilencer&) = delete;
    StandardErrorSilencer& operator=(const StandardErrorSilencer&) = delete;

private:
    // The stream's own descriptor, kept to put back; -1 when nothing was
    // silenced (then nothing is put back either).
    int saved;
};

}  // namespace Platform
}  // namespace Project
