#pragma once

#include "foundation/timing/Time.h"
#include "signal/trigger/DataTrigger.h"

namespace Project {
namespace TWObject {

// Ends the level: with a positive "FadeDuration" the screen fades out over
// that time ("render.screenFadeRate") and the next level follows a second
// after the fade ("levelEnd.finishDelay"); then the level-finished trigger.
// The game loop puts both settings back when the level ends.
class LevelEndTrigger : public DataTrigger {
public:
    // A fade this long at most: the finish delay is an int of milliseconds
    // added to the world's time, and a level may ask for any duration.
    static constexpr std::int32_t maxFadeMilliseconds = 3600 * 1000;

    LevelEndTrigger();
    ~LevelEndTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    void fire() override;

    const Timing::Time& getFadeDuration() const { return fadeDuration; }

private:
    Timing::Time fadeDuration;
};

}  // namespace TWObject
}  // namespace Project
