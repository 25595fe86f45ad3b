/*
 * Lays text out into a row sequence that a renderable draws, and sizes the widget box to it. The
 * sequence is made on the first setText and handed to the renderable then, so both use the same
 * rows. The wrap width comes from the bounds in fitSequence, and placeChildren has to follow a
 * text change so that the box and the draw origin match the new rows, as replaceText does.
 */
#include "graphics/gui/TextureRowSequenceWidget.h"

#include "foundation/math/ColorPack.h"
#include "graphics/opengl/MultiplicativeColorApplier.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/TextureRowSequence.h"

namespace Project {
namespace GUI {

TextureRowSequenceWidget::TextureRowSequenceWidget(const std::string& name, GUIPageHost* host)
    : ClickableWidget(name, host), MouseInteractTintable(), renderable(), sequence(), aligned(false), color() {}

TextureRowSequenceWidget::~TextureRowSequenceWidget() {}

void TextureRowSequenceWidget::setText(const std::string& text, const Text::TextStyle& style) {
    if (!sequence) {
        sequence = std::make_shared<Texture::TextureRowSequence>();
        renderable.setSequence(sequence);
        // Wraps the new, empty sequence at the current bounds before any text is added.
        fitSequence();
    }
    Text::FormattedTextSequencer sequencer(style, OpenGL::ColorPack());
    sequencer.layoutText(text, *sequence);
    // Centring is redone after each append, since the new rows may change the widest row.
    if (aligned) sequence->centerRows();
}

void TextureRowSequenceWidget::replaceText(const std::string& text, const Text::TextStyle& style) {
    // Without emptying, the new text would be appended after the old.
    if (sequence) sequence->clearItems();
    setText(text, style);
    placeChildren();
}

void TextureRowSequenceWidget::setAligned(bool value) {
    // An unchanged value skips the refit.
    if (value == aligned) return;
    aligned = value;
    fitSequence();
}

void TextureRowSequenceWidget::fitSequence() {
    if (!sequence) return;
    sequence->setMaxWidth(getBounds().getWidth());
    if (aligned) sequence->centerRows();
}

void TextureRowSequenceWidget::updateBounds() {
    if (!sequence) {
        GUIWidget::placeChildren();
        return;
    }
    // Rows run downward from the sequence's origin: its bottom is negative.
    setWidgetBox(placeInBounds(sequence->getWidth(), -sequence->getBottom()));
    // The renderable draws from the box's top-left corner, matching rows that grow downward from
    // the origin.
    renderable.setOriginPoint(Math::Vector2(getWidgetBox().getMinX(), getWidgetBox().getMaxY()));
}

void TextureRowSequenceWidget::placeChildren() {
    fitSequence();
    updateBounds();
}

void TextureRowSequenceWidget::render() {
    // The mouse-state tint combined with the widget's own colour.
    OpenGL::MultiplicativeColorApplier applier(getTint(getState()) * color);
    Texture::BaseTextureBinder binder;
    renderable.drawItems(binder, applier);
}

}  // namespace GUI
}  // namespace Project
