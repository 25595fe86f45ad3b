#pragma once

// Counts the level-finished triggers the game's event handler sends.

#include "foundation/event/EventTypes.h"
#include "foundation/event/TriggerObserver.h"

class LevelFinishCounter : public Project::Event::TriggerObserver {
public:
    void onTrigger(Project::Event::TriggerType type) override {
        count += type == Project::Event::LevelFinishedTrigger ? 1 : 0;
    }
    int count = 0;
};
