#include "effect/BGLightManager.h"

namespace Project {
namespace TWRender {

BGLightManager::BGLightManager() {}

BGLightManager::~BGLightManager() {}

void BGLightManager::addLight(BGLightSource* light) {
    if (light) lights.add(light);
}

void BGLightManager::removeLight(BGLightSource* light) { lights.remove(light); }

Iterator::Iterator<BGLightSource*> BGLightManager::getLights() const { return lights.getIterator(); }

}  // namespace TWRender
}  // namespace Project
