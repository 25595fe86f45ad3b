#pragma once

#include "foundation/math/Vector2.h"
#include "geometry/physics/BodySet.h"

namespace Project {
namespace TWRender {

// One background light: a disc of light of some radius and brightness that
// lights the level's background, and against which the bodies between it
// and the background cast hard shadows. Flames, torches and light fixtures
// each own one by value and keep its position, enabled flag and own bodies
// (which never shadow it) up to date.
//
// A light is listed with the background-light manager from its
// construction to its destruction, by its address: it can be neither
// copied nor moved. A light built while no manager exists is never listed.
class BGLightSource {
public:
    // Enabled, at (0, 0), radius 512 world units, brightness 1.
    BGLightSource();
    ~BGLightSource();

    BGLightSource(const BGLightSource&) = delete;
    BGLightSource& operator=(const BGLightSource&) = delete;
    BGLightSource(BGLightSource&&) = delete;
    BGLightSource& operator=(BGLightSource&&) = delete;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    // World units.
    const Math::Vector2& getPosition() const { return position; }
    // Tells the manager when it changes: the frame's pass finds the lights
    // in view by the positions and radii it keeps.
    void setPosition(const Math::Vector2& value);
    double getRadius() const { return radius; }
    // Keeps the magnitude.
    void setRadius(double value);
    float getBrightness() const { return brightness; }
    // Clamped to [0, 1]; a light of brightness 0 adds nothing and is skipped.
    void setBrightness(double value);

    // The light's own bodies, which neither hide it nor cast its shadows.
    Physics::BodySet& getBodies() { return bodies; }
    const Physics::BodySet& getBodies() const { return bodies; }

private:
    bool enabled;
    Math::Vector2 position;
    double radius;
    float brightness;
    Physics::BodySet bodies;
};

}  // namespace TWRender
}  // namespace Project
