#pragma once

#include "foundation/container/Set.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/misc/Singleton.h"

namespace Project {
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

private:
    Container::Set<BGLightSource*> lights;
};

}  // namespace TWRender
}  // namespace Project
