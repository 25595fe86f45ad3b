#include "platform/DisplayConnection.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Project {
namespace Platform {

namespace {

// A resetting server answers again within a few hundred milliseconds; a
// display that stays silent this long is not there.
const int openAttempts = 40;
const std::chrono::milliseconds retryDelay(50);

const char* displayVariable() {
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : nullptr;
}

}  // namespace

DisplayConnection::DisplayConnection() : display(nullptr) {}

DisplayConnection::~DisplayConnection() { close(); }

bool DisplayConnection::open() {
    if (display) return true;
    const char* name = displayVariable();
    if (!name) return false;
    for (int attempt = 0; attempt < openAttempts && !display; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(retryDelay);
        display = XOpenDisplay(name);
    }
    return display != nullptr;
}

void DisplayConnection::close() {
    if (!display) return;
    XCloseDisplay(display);
    display = nullptr;
}

std::string DisplayConnection::describe() {
    const char* name = displayVariable();
    if (!name) return "DISPLAY is not set";
    return std::string("the X display \"") + name + "\" does not answer";
}

}  // namespace Platform
}  // namespace Project
