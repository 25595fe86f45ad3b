/*
 * Ray-cast callback that keeps the nearest accepted fixture in a RayCastHit; reset must empty it
 * before the callback is reused.
 */
#include "geometry/physics/BodyFirstHitCallback.h"

namespace Project {
namespace Physics {

BodyFirstHitCallback::BodyFirstHitCallback() = default;

float BodyFirstHitCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                          float fraction) {
    // -1 tells Box2D to pass over this fixture and leave the ray as it was.
    if (!acceptsFixture(fixture)) return -1.0f;
    hit.setFixture(fixture);
    hit.setPoint(point);
    hit.setNormal(normal);
    hit.setFraction(fraction);
    // Returning the fraction clips the ray here, so Box2D only reports nearer hits afterwards and
    // the last stored hit is the nearest. E.g. accepted hits at 0.7 then 0.3 leave 0.3.
    return fraction;
}

void BodyFirstHitCallback::reset() { hit.clear(); }

const RayCastHit& BodyFirstHitCallback::getHit() const { return hit; }

}  // namespace Physics
}  // namespace Project
