#pragma once

#include <memory>

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWRender {

class SignalDisplay;

// By the map object's type name, compared exactly: a SignalLED for
// "SignalLED" and "SignalLEDAlt", a SignalPathRenderable for "SignalPath" and
// "SignalPathAlt" (the two names of a pair differ only by their types'
// data); empty for any other name.
std::shared_ptr<SignalDisplay> createSignalDisplay(const Map::MapObject& mapObject);

}  // namespace TWRender
}  // namespace Project
