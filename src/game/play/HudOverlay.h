#pragma once

#include <memory>
#include <vector>

#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "graphics/render/TextureSequenceRenderable.h"
#include "graphics/text/TextStyle.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Texture {
class StringTexture;
class TextureObject;
class TextureRowSequence;
class TextureSequence;
}  // namespace Texture
namespace TWObject {
class Activator;
}  // namespace TWObject

namespace TWGame {

// What lies over the level while the game runs: the weapons' overlays and
// the reticule at the mouse, in world coordinates; then in window pixels
// (origin bottom left, y up) the activator's prompt, the level-name banner, the
// transmission and dialog boxes with their portraits, the tutorial line and
// the debug text. The game loop owns it, starts the banner at each level
// start and draws it last in every frame that is not paused.
class HudOverlay {
public:
    HudOverlay();
    ~HudOverlay();

    HudOverlay(const HudOverlay&) = delete;
    HudOverlay& operator=(const HudOverlay&) = delete;

    // Lays out the current level's name and times the banner from now.
    void startLevelName(const Timing::Time& now, double screenWidth);
    // The banner fades in, holds, fades out; the message manager waits
    // while it shows.
    bool isLevelNameShowing(const Timing::Time& now) const;
    // The banner's opacity at the time: 0 when it does not show.
    float getLevelNameAlpha(const Timing::Time& now) const;
    const std::shared_ptr<Texture::TextureRowSequence>& getBannerText() const { return bannerText; }

    // Draws one frame, starting in the world camera's projection; the
    // activator is the one the player can use now (none for no prompt).
    // The messages are drawn with the opacity given (0 to 1), so that they
    // fade out with the level instead of standing on the black screen.
    void render(const Timing::Time& now, double screenWidth, double screenHeight,
                const TWObject::Activator* activator, float messageOpacity = 1.0f);

    // The window pixels of the text quad's corners (0 and 1 the left side,
    // 3 and 2 the right) for a prompt anchored at the HUD point: each
    // corner offset is moved up by the lift.
    static void placeTooltip(const Math::Vector2& anchor, const Math::Vector2 cornerOffsets[4], double lift,
                             Math::Vector2 corners[4]);

    // The screen projection the HUD draws in.
    void setProjection(const Math::Vector2& origin, const Math::Vector2& size);
    // A world point's place on the screen projection last set.
    Math::Vector2 worldToHud(const Math::Vector2& point) const;

    // The most reticule parts drawn in a frame: a weapon that always claims
    // another part cannot hold the frame.
    static const int maxReticuleParts = 16;

private:
    // The carried weapons' own drawing, then the reticule's parts at the
    // mouse, sized in pixels.
    void drawReticule(double screenHeight);
    void drawActivatorTooltip(const TWObject::Activator& activator);
    bool drawLevelName(const Timing::Time& now, double screenWidth, double screenHeight);
    bool drawMessageBox(int channel, double screenWidth, double screenHeight, float opacity);
    bool drawTutorialMessage(double screenWidth, double screenHeight, float opacity);
    void drawDebugText(double screenHeight);
    // The sequence's top left corner at the position.
    void drawSequence(const std::shared_ptr<Texture::TextureSequence>& sequence, const Math::Vector2& position,
                      const OpenGL::Color& color);
    // The frames' darkness is multiplied by the opacity.
    void drawTextFrame(const Texture::TextureSequence& sequence, const Math::Vector2& position, float opacity);
    void drawFrame(const Spatial::AlignedBox2D& box, float opacity);

    std::shared_ptr<Texture::StringTexture> tooltipText;
    Math::Vector2 originPixel, sizePixel, extentPixel;
    std::shared_ptr<Texture::TextureRowSequence> bannerText;
    Timing::Time bannerFadeInEnd, bannerFadeOutStart;
    Text::TextStyle tooltipStyle;
    std::shared_ptr<Texture::TextureRowSequence> debugText;
    // The sequence holds its texts weakly.
    std::vector<std::shared_ptr<Texture::StringTexture>> debugStrings;
    Render::TextureSequenceRenderable sequenceRenderable;
    Setting::SettingHandle enableReticule, activatorTooltipEnabled, activatorTooltipYOffset, activatorTooltipScale,
        activatorTooltipFadeExtend, levelNameFadeDuration, levelNameDuration, levelNameYOffsetFactor,
        tutorialYOffsetFactor, progMessageYOffsetFactor, progMessageMinHeight, transmissionYOffsetFactor,
        transmissionXPadding, messagePortraitPadding, dialogPortraitMinPadding, dialogPortraitPaddingFactor,
        messageBGAlpha, showDebugText;
    std::shared_ptr<Texture::TextureObject> frameTexture;
};

}  // namespace TWGame
}  // namespace Project
