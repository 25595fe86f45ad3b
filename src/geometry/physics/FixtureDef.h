#pragma once

#include <istream>

#include <box2d/b2_fixture.h>

namespace Project {
namespace Physics {

// A Box2D fixture definition with setters. It is the Box2D definition itself;
// its shape and user data are filled in when a body makes the fixture
// (PhysicsBody::createFixture), so a definition can be reused for any number
// of shapes.
//
// Defaults are Box2D's: friction 0.2, restitution 0, density 0, no sensor,
// category bits 1, mask bits 0xFFFF, group 0. Setters return the definition.
class FixtureDef : public b2FixtureDef {
public:
    FixtureDef();

    FixtureDef& setFriction(float value);
    FixtureDef& setRestitution(float value);
    FixtureDef& setDensity(float value);
    FixtureDef& setSensor(bool value);
    // Category bits, mask bits and group index.
    b2Filter& getFilter();
    const b2Filter& getFilter() const;
};

// Reads the property table that follows "fixtureDef:" in a shape-list entry:
// < friction: 0.5 category: wall mask: {player prop} >. "friction:",
// "restitution:" and "density:" keep the definition's value when absent;
// "category:" and "mask:" are lists of collision category names and are
// always replaced, by 0 when absent (the fixture then collides with nothing).
std::istream& readFixtureDef(std::istream& in, FixtureDef& def);

}  // namespace Physics
}  // namespace Project
