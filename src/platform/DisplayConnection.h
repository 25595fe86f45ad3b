#pragma once

#include <string>

struct _XDisplay;

namespace Project {
namespace Platform {

// A connection of the game's own to the X display, held while SDL starts its
// video. SDL 1.2 opens the display to see whether it is there, closes it and
// opens it again; an X server resets when its last client leaves (a plain X
// session does, so does Xvfb without -noreset) and refuses connections while
// it does, so a start between two short-lived clients failed now and then.
// While this connection is open the server has a client and cannot reset.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();

    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // Connects to the display DISPLAY names, trying again for a moment while
    // a server that is resetting refuses; false when DISPLAY is not set or
    // the display does not answer.
    bool open();
    void close();
    bool isOpen() const { return display != nullptr; }

    // Which display it is, for the player: the DISPLAY text in quotes, or
    // that DISPLAY is not set.
    static std::string describe();

private:
    _XDisplay* display;
};

}  // namespace Platform
}  // namespace Project
