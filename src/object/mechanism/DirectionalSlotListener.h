#pragma once

#include "foundation/signal/SignalSlotListener.h"

namespace Project {
namespace TWObject {

// The two inputs of a motor that can run either way: "moveForward" (from
// the rail's start toward its end) and "moveBackward". The direction is 0
// hold, 1 forward, 2 backward; it changes only when the owner asks for it
// to be read from the slots' live state, never on edges.
class DirectionalSlotListener : public TWSignal::SignalSlotListener {
public:
    enum Direction { Hold = 0, Forward = 1, Backward = 2 };

    DirectionalSlotListener();
    ~DirectionalSlotListener() override;

    // 1 when only "moveForward" is on, 2 when only "moveBackward" is, else 0.
    void updateDirection();
    void setDirection(int value) { direction = value; }
    int getDirection() const { return direction; }

private:
    int direction;
};

}  // namespace TWObject
}  // namespace Project
