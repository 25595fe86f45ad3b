#pragma once

#include <memory>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWPlayer {

// Raised by every zap: the body the bolt struck (empty when it struck
// nothing) and the bolt's two ends in world units, both (0, 0) without a
// body.
class PlayerZapEvent final : public Event::BaseEvent {
public:
    PlayerZapEvent() {}
    PlayerZapEvent(const std::weak_ptr<Physics::PhysicsBody>& target, const Math::Vector2& from,
                   const Math::Vector2& to)
        : target(target), from(from), to(to) {}

    static Event::EventType staticType() { return Event::PlayerZapEventType; }
    Event::EventType getType() const override { return staticType(); }

    const std::weak_ptr<Physics::PhysicsBody>& getTarget() const { return target; }
    const Math::Vector2& getFrom() const { return from; }
    const Math::Vector2& getTo() const { return to; }

private:
    std::weak_ptr<Physics::PhysicsBody> target;
    Math::Vector2 from;
    Math::Vector2 to;
};

}  // namespace TWPlayer
}  // namespace Project
