#pragma once

#include <map>
#include <vector>

#include "foundation/container/Set.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial

namespace TWRender {

class BGLightSource;

// The register of every background light, which the background-light pass
// walks each frame. It owns none of them: each light lists itself while it
// lives. The game loop makes it once and owns it for the whole run.
class BGLightManager : public Misc::Singleton<BGLightManager> {
public:
    BGLightManager();
    ~BGLightManager() override;

    BGLightManager(const BGLightManager&) = delete;
    BGLightManager& operator=(const BGLightManager&) = delete;

    void addLight(BGLightSource* light);
    void removeLight(BGLightSource* light);
    // By address.
    Iterator::Iterator<BGLightSource*> getLights() const;
    std::uint32_t getLightCount() const { return lights.size(); }
    // A listed light tells this after its position or radius changed.
    void lightMoved(BGLightSource* light);
    // Replaces found with the lights whose disc's box meets the view
    // (touching counts), by address: the frame's pass reads what it keeps
    // here instead of visiting every light of a big level.
    void findLightsMeeting(const Spatial::AlignedBox2D& view, std::vector<const BGLightSource*>& found) const;

private:
    // The box of a light's disc, as of its last move.
    struct Reach {
        double minX, minY, maxX, maxY;
    };
    static Reach reachOf(const BGLightSource& light);

    Container::Set<BGLightSource*> lights;
    // Every listed light, by address, with its reach.
    std::map<const BGLightSource*, Reach> reaches;
};

}  // namespace TWRender
}  // namespace Project
