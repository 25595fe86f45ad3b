#pragma once

#include "foundation/container/Vector.h"
#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Event {

// Announces an explosion to whoever may be caught in it (the player). It
// carries what such an observer needs as values, so that it stays sound
// whatever happens to the exploding object during the dispatch: the centre
// and the radius (world units) and the end point of every ray the explosion
// cast from its centre, in casting order.
class ExplosionEvent final : public BaseEvent {
public:
    ExplosionEvent(const Math::Vector2& center, double radius) : center(center), radius(radius) {}

    static EventType staticType() { return ExplosionEventType; }
    EventType getType() const override { return staticType(); }

    const Math::Vector2& getCenter() const { return center; }
    double getRadius() const { return radius; }
    const Container::Vector<Math::Vector2>& getRayEnds() const { return rayEnds; }
    void addRayEnd(const Math::Vector2& end) { rayEnds.add(end); }

private:
    Math::Vector2 center;
    double radius;
    Container::Vector<Math::Vector2> rayEnds;
};

}  // namespace Event
}  // namespace Project
