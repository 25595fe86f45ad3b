#include "effect/BGLightManager.h"

#include "effect/BGLightSource.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace TWRender {

BGLightManager::BGLightManager() {}

BGLightManager::~BGLightManager() {}

void BGLightManager::addLight(BGLightSource* light) {
    if (!light) return;
    lights.add(light);
    reaches[light] = reachOf(*light);
}

void BGLightManager::removeLight(BGLightSource* light) {
    lights.remove(light);
    reaches.erase(light);
}

void BGLightManager::lightMoved(BGLightSource* light) {
    std::map<const BGLightSource*, Reach>::iterator entry = reaches.find(light);
    if (entry != reaches.end()) entry->second = reachOf(*light);
}

BGLightManager::Reach BGLightManager::reachOf(const BGLightSource& light) {
    // The same corners as the light's box in the pass: centre -+ radius.
    const Spatial::AlignedBox2D box(2.0 * light.getRadius(), 2.0 * light.getRadius(), light.getPosition());
    return Reach{box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY()};
}

void BGLightManager::findLightsMeeting(const Spatial::AlignedBox2D& view,
                                       std::vector<const BGLightSource*>& found) const {
    found.clear();
    const double minX = view.getMinX(), minY = view.getMinY(), maxX = view.getMaxX(), maxY = view.getMaxY();
    for (const auto& entry : reaches) {
        const Reach& reach = entry.second;
        // Written so that a side that is not a number keeps the light: the
        // pass's own test decides for it.
        if (reach.maxX < minX || reach.minX > maxX || reach.maxY < minY || reach.minY > maxY) continue;
        found.push_back(entry.first);
    }
}

Iterator::Iterator<BGLightSource*> BGLightManager::getLights() const { return lights.getIterator(); }

}  // namespace TWRender
}  // namespace Project
