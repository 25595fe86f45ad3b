/*
 * Keeps each light listed with the background-light manager for the whole of its life, when a
 * manager exists. It tells the manager whenever its radius is set or its position actually
 * changes, so the frame's pass can find the lights in view. Brightness and enabled changes need no
 * notice.
 */
#include "effect/BGLightSource.h"

#include <algorithm>
#include <cmath>

#include "effect/BGLightManager.h"

namespace Project {
namespace TWRender {

BGLightSource::BGLightSource() : enabled(true), position(), radius(512.0), brightness(1.0f) {
    BGLightManager* manager = BGLightManager::getInstance();
    if (manager) manager->addLight(this);
}

BGLightSource::~BGLightSource() {
    BGLightManager* manager = BGLightManager::getInstance();
    if (manager) manager->removeLight(this);
}

void BGLightSource::setPosition(const Math::Vector2& value) {
    // Lights that stand still are set to where they are every frame.
    if (value == position) return;
    position = value;
    BGLightManager* manager = BGLightManager::getInstance();
    if (manager) manager->lightMoved(this);
}

void BGLightSource::setRadius(double value) {
    // A negative radius, say -3, is stored as 3.
    radius = std::fabs(value);
    BGLightManager* manager = BGLightManager::getInstance();
    if (manager) manager->lightMoved(this);
}

void BGLightSource::setBrightness(double value) {
    brightness = static_cast<float>(std::min(1.0, std::max(0.0, value)));
}

}  // namespace TWRender
}  // namespace Project
