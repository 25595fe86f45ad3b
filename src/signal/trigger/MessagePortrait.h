#pragma once

#include "foundation/timing/Time.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}
namespace Text {
class ProgressiveTextSequencer;
}

namespace TWGame {

// The picture drawn beside a transmission: the face of whoever speaks. The
// message manager keeps one per queued message, lets it follow the text
// being typed out and updates it once a frame; the HUD asks for its size and
// has it draw itself into a box. Portraits are shared between the trigger
// that made one and the messages it queued.
//
// The message triggers make portraits and the HUD draws them, so the
// portrait types sit with the triggers, the lowest layer that needs them.
class MessagePortrait {
public:
    virtual ~MessagePortrait();

    // Nothing here.
    virtual void update(const Timing::Time& dt);
    // Nothing here.
    virtual void followText(const Text::ProgressiveTextSequencer& sequencer);
    // Display size in world units of what it shows now; 0 for nothing.
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
    // Fills the box with what it shows now. The caller has set the colour
    // and the blending.
    virtual void render(const Spatial::AlignedBox2D& box) = 0;
};

}  // namespace TWGame
}  // namespace Project
