#pragma once

#include <memory>
#include <string>

#include "foundation/math/Color.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/MouseInteractTintable.h"
#include "graphics/render/TextureSequenceRenderable.h"

namespace Project {
namespace Text {
class TextStyle;
}  // namespace Text
namespace Texture {
class TextureRowSequence;
}  // namespace Texture

namespace GUI {

// A clickable widget showing formatted text (labels, menu buttons). The
// text wraps at the width of the widget's bounds; the widget box is the
// size of the laid-out text, placed by the alignments. It is tinted by its
// mouse state and its own colour.
class TextureRowSequenceWidget : public ClickableWidget, public MouseInteractTintable {
public:
    // No text, rows not centred, white.
    TextureRowSequenceWidget(const std::string& name, GUIPageHost* host);
    ~TextureRowSequenceWidget() override;

    // Appends the formatted text in the style to the widget's sequence
    // (made, empty, on first use); callers empty the sequence first to
    // replace a text.
    void setText(const std::string& text, const Text::TextStyle& style);
    // Empties the sequence, lays the text out in the style and fits the
    // widget box to it, so that the box the mouse is tested against is the
    // one the new text shows.
    void replaceText(const std::string& text, const Text::TextStyle& style);
    void setColor(const OpenGL::Color& value) { color = value; }
    const OpenGL::Color& getColor() const { return color; }
    // Whether the rows are centred on the widest row.
    void setAligned(bool value);
    bool isAligned() const { return aligned; }
    // Empty until a text was set.
    const std::shared_ptr<Texture::TextureRowSequence>& getSequence() const { return sequence; }

    // Wraps the rows at the bounds' width (and centres them when aligned).
    void fitSequence();
    // The widget box follows the text's size; the text starts at the box's
    // top-left corner. Without text, the plain widget placement.
    void updateBounds();

    // fitSequence, then updateBounds.
    void placeChildren() override;
    void render() override;

private:
    Render::TextureSequenceRenderable renderable;
    std::shared_ptr<Texture::TextureRowSequence> sequence;
    bool aligned;
    OpenGL::Color color;
};

}  // namespace GUI
}  // namespace Project
