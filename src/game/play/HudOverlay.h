#pragma once

#include <functional>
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

    // The level's bounds (world units): what the view shows beyond them is
    // black, room for the tutorial hint.
    void setLevelBounds(const Spatial::AlignedBox2D& bounds);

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
    void render(const Timing::Time& now, double screenWidth, double screenHeight,
                const TWObject::Activator* activator);

    // Where the middle of a prompt of the size goes (world units) for an
    // activator whose area has the bounds: clear of the thing it names,
    // gap away from it, and off the level's signal wires (blocked tells
    // whether a box of the prompt's would lie on one). Above it first; the
    // wires leave a lever upward, so then beside it, on the side away from
    // the player first, then below it; above it when every place is
    // blocked.
    static Math::Vector2 placePrompt(const Spatial::AlignedBox2D& item, const Math::Vector2& size, double gap,
                                     double playerX, const std::function<bool(const Spatial::AlignedBox2D&)>& blocked);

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
    // drawn, when given, becomes the part of the screen the box covers,
    // frames included.
    bool drawMessageBox(int channel, double screenWidth, double screenHeight, Spatial::AlignedBox2D* drawn);
    // Moved beside, or else under, the part of the screen to avoid when it
    // would meet it.
    bool drawTutorialMessage(double screenWidth, double screenHeight, const Spatial::AlignedBox2D* avoid);
    void drawDebugText(double screenHeight);
    // The sequence's top left corner at the position.
    void drawSequence(const std::shared_ptr<Texture::TextureSequence>& sequence, const Math::Vector2& position,
                      const OpenGL::Color& color);
    // The box a text drawn at the position covers, without its frame.
    static Spatial::AlignedBox2D textBox(const Texture::TextureSequence& sequence, const Math::Vector2& position);
    // The box with the frame drawn around it.
    Spatial::AlignedBox2D framed(const Spatial::AlignedBox2D& box) const;
    void drawTextFrame(const Texture::TextureSequence& sequence, const Math::Vector2& position);
    void drawFrame(const Spatial::AlignedBox2D& box);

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
    // Where the tutorial hint stands: in the black the view shows below or
    // above the level, which hides nothing of it, or else at the top of the
    // screen. A hint stays in its band while it fits there, so that it does
    // not jump about as the camera moves.
    enum HintPlace { hintAtTop, hintBelowLevel, hintAboveLevel };
    HintPlace hintPlace;
    Spatial::AlignedBox2D levelBounds;
};

}  // namespace TWGame
}  // namespace Project
