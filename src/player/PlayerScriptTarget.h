#pragma once

#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWPlayer {

// Carries out what the level's scripts ask of the player on the player's
// current parts, fetched through the player manager at each call, so that
// it always acts on the player of the level that runs now. The player
// manager owns it and registers it.
class PlayerScriptTarget : public TWObject::ScriptedPlayer {
public:
    ~PlayerScriptTarget() override;

    bool getBounds(Spatial::AlignedBox2D& bounds) const override;
    bool isDirected() const override;
    void setDirected(bool directed) override;
    void setDirectedInput(std::int32_t action, bool down) override;
    void setDirectedLookVector(const Math::Vector2& vector) override;
    void setDirectedLookPosition(const Math::Vector2& position) override;
    void cancelAction() override;
    bool playCustomAnimation(const std::shared_ptr<const Animation::SkeletonAnimation>& animation,
                             const Timing::Time& transition) override;
};

}  // namespace TWPlayer
}  // namespace Project
