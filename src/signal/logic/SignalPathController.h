#pragma once

#include <cstdint>

namespace Project {
namespace TWRender {

// What a sender can tell a dotted signal path drawn from it, dot by dot: a
// delay shows a pulse travelling along the path, a timer the time left. A
// path whose only sender implements this asks it for each dot; otherwise all
// its dots follow its input.
//
// Objects are never deleted through this interface, so its destructor is
// protected and not virtual.
class SignalPathController {
public:
    // Whether the controller decides the dots now; true here.
    virtual bool hasPathState() const;
    // Whether dot index of count is lit; false here.
    virtual bool isPathDotOn(std::uint32_t index, std::uint32_t count) const;

protected:
    ~SignalPathController() = default;
};

}  // namespace TWRender
}  // namespace Project
