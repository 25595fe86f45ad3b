#pragma once

// How world units map onto OpenAL's: one OpenAL distance unit is 1024 world
// units, so the reference distance 1.0 that OpenAL assumes is 1024 world units
// and the listener one unit in front of the play plane hears it at that depth.

namespace Project {
namespace Audio {

constexpr double worldUnitsPerOpenALUnit = 1024.0;

// A world coordinate or distance in OpenAL units.
inline float toOpenALUnits(double worldValue) {
    return static_cast<float>(worldValue / worldUnitsPerOpenALUnit);
}

}  // namespace Audio
}  // namespace Project
