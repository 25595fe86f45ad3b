#pragma once

#include <memory>
#include <string>

#include "object/prop/HoldableObject.h"

namespace Project {
namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

// A prop that shows one sprite on its body: crates, barrels and the like,
// and the base of the props that do more.
class PlainHoldable : public HoldableObject {
public:
    PlainHoldable();
    ~PlainHoldable() override;

    // The holdable's parse, then the sprite the map object names.
    void parse(TWMap::ParseContext& context) override;
    // The holdable's body; then the sprite follows it and is drawn.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase6() const override { return true; }
    void updatePhase6(World::PhaseContext& context) override;

    // Nothing for an empty sprite; else the sprite drawn at
    // "render.objectDepth".
    void createSpriteRenderable(const std::shared_ptr<const Texture::Sprite>& sprite);
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> getSpriteRenderable() const { return spriteRenderable; }

private:
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> spriteRenderable;
};

}  // namespace TWObject
}  // namespace Project
