#pragma once

// The fixed numbers of events and of triggers. Raisers and observers in every
// subsystem agree on them, so both tables share this one file.

namespace Project {
namespace Event {

// Event type numbers: each event class reports one of these.
enum EventType : int {
    PlayerActionStateEventType = 0,
    PlayerWeaponSetEventType = 1,
    PlayerAnimTriggerEventType = 2,
    PlayerDangerEventType = 3,
    PlayerZapEventType = 4,
    PlayerDropHoldableEventType = 5,
    ExplosionEventType = 6,
    RequestStartLevelEventType = 7,
    RequestMainMenuPageEventType = 8
};

const int EventTypeCount = 9;
// Returned by Observer::getWantedType when Observer::wantsType decides.
const int SeveralEventTypes = 9;

// Trigger numbers: bare notifications without data.
enum TriggerType : int {
    DisplayChangedTrigger = 0,
    PlayerJumpedTrigger = 1,
    PlayerLandedTrigger = 2,
    ReturnToMainMenuTrigger = 3,
    QuitTrigger = 4,
    SavePreferencesTrigger = 5,
    ReloadPreferencesTrigger = 6,
    LevelFinishedTrigger = 7
};

const int TriggerTypeCount = 8;

}  // namespace Event
}  // namespace Project
