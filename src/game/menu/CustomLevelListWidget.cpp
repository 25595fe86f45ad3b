/*
 * A scrolling table of level outlines for one level source. refresh fills the rows from
 * GlobalLevelManager, with three cell textures per row. placeChildren splits the widget box into a
 * header strip over a list area and fixes the columns' x positions; until it has run with a header
 * font, both boxes are zero-sized. render and the mouse handlers share one mapping between pixels
 * and rows. The scroll state is a fraction in [0, 1], which getScrollOffset turns into pixels: the
 * content height minus the view height, times that fraction.
 */
#include "game/menu/CustomLevelListWidget.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>

#include "foundation/iterator/Iterator.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MenuPageHandler.h"
#include "game/play/GlobalGUIAudio.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/text/Font.h"

namespace Project {
namespace TWGame {

namespace {

// Indexed like columnX and LevelEntry::cells: 0 name, 1 category, 2 author.
const char* const columnTitleTexts[3] = {"Name", "Category", "Author"};
// Level files come from anyone: a cell shows at most this many characters,
// so that a name of any length never becomes a texture of that width.
const std::size_t maxCellCharacters = 64;

// A 70-character name comes back as its first 64 characters plus "...", 67 in all. A text of 64 or
// fewer characters is returned unchanged.
std::string cellText(const std::string& text) {
    if (text.size() <= maxCellCharacters) return text;
    return text.substr(0, maxCellCharacters) + "...";
}

// A zero-sized box at the origin, held by headerBox and listBox until placeChildren gives them
// real extents.
Spatial::AlignedBox2D emptyBox() { return Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2()); }

// The text's texture as a quad of its own size, lower left corner at the point.
void drawCell(Texture::StringTexture& texture, double x, double y) {
    // When bind reports failure, no quad is emitted, so no untextured block is drawn in the text's
    // place.
    if (!texture.bind(GL_TEXTURE_2D)) return;
    // The corners run lower left, upper left, upper right, lower right; emitTexCoord receives the
    // same index, so each texture coordinate is paired with its vertex.
    const Math::Vector2 corners[4] = {Math::Vector2(x, y), Math::Vector2(x, y + texture.getHeight()),
                                      Math::Vector2(x + texture.getWidth(), y + texture.getHeight()),
                                      Math::Vector2(x + texture.getWidth(), y)};
    glBegin(GL_QUADS);
    for (int corner = 0; corner < 4; ++corner) {
        texture.emitTexCoord(corner);
        OpenGL::glVertexVector(corners[corner]);
    }
    glEnd();
}

void setClipPlane(GLenum plane, const Math::Vector2& p, const Math::Vector2& q) {
    const std::array<double, 4> equation = OpenGL::clipPlaneThrough(p, q);
    // OpenGL transforms the plane by the modelview matrix current at this call, so it is fixed in
    // the coordinates the list is drawn in.
    glClipPlane(plane, equation.data());
    glEnable(plane);
}

}  // namespace

// Both text styles are read from settings once, here. The rows stay empty until refresh, and -1 in
// hoveredRow and selectedRow means none.
CustomLevelListWidget::CustomLevelListWidget(const std::string& name, int source, GUI::GUIPageHost* host)
    : GUI::GUIWidget(name, host),
      headerStyle(menuTextStyle("mainMenu.customLevelList.headerFont")),
      headerBox(emptyBox()),
      listStyle(menuTextStyle("mainMenu.customLevelList.listFont")),
      hoveredRow(-1),
      selectedRow(-1),
      scrollFraction(0.0),
      source(source),
      listBox(emptyBox()),
      columnX{0.0, 0.0, 0.0} {
    // The titles are rendered once with the header style; a later change of that style does not
    // redraw them.
    for (int column = 0; column < columnCount; ++column) {
        columnTitles[column].setup(columnTitleTexts[column], headerStyle);
    }
}

CustomLevelListWidget::~CustomLevelListWidget() {}

// The rows are cleared before the manager is checked, so without a manager the list ends up empty.
// selectedRow is not reset: if it is still in range, it now names whatever level sits at that
// index.
void CustomLevelListWidget::refresh() {
    rows.clear();
    const GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    if (!levels) return;
    // Rows keep the order in which the iterator yields the source's levels.
    for (Iterator::Iterator<LevelOutline> it = levels->getCustomLevels(source); it.hasNext();) {
        LevelEntry entry;
        entry.outline = it.next();
        entry.cells[0].setup(cellText(entry.outline.name), listStyle);
        entry.cells[1].setup(cellText(entry.outline.category), listStyle);
        entry.cells[2].setup(cellText(entry.outline.author), listStyle);
        rows.add(entry);
    }
}

const LevelOutline* CustomLevelListWidget::getSelectedLevel() const {
    // selectedRow comes from hoveredRow, which can point below the last row, so both ends are
    // checked here.
    if (selectedRow < 0 || selectedRow >= getRowCount()) return nullptr;
    // The pointer is into rows, and the next refresh clears them, so it must not be kept across
    // one.
    return &rows.get(static_cast<uint32_t>(selectedRow)).outline;
}

void CustomLevelListWidget::setScrollFraction(double fraction) {
    // For example, -0.2 becomes 0 and 1.3 becomes 1.
    scrollFraction = std::min(1.0, std::max(0.0, fraction));
}

void CustomLevelListWidget::scrollStep(bool up) {
    const double range = getScrollRange();
    // Without a range there is nothing to scroll: straight to either end.
    if (range <= 0.0) {
        // With no range, every row fits and the offset is zero whatever the fraction; the jump
        // only keeps the fraction at an end.
        setScrollFraction(up ? 0.0 : 1.0);
        return;
    }
    // One row expressed as a fraction of the range. For 30 rows of 20 pixels in a 400-pixel view,
    // the range is 200, so a step is 0.1, which is 20 pixels.
    const double step = getRowHeight() / range;
    setScrollFraction(up ? scrollFraction - step : scrollFraction + step);
}

double CustomLevelListWidget::getRowHeight() const {
    // A 16-point list font gives rows of 20 pixels; the 4 pixels are the gap between rows.
    return listStyle.hasFont() ? listStyle.getFont()->getPointSize() + 4.0 : 10.0;
}

double CustomLevelListWidget::getScrollRange() const {
    const double content = getRowCount() * getRowHeight();
    const double view = listBox.getHeight();
    // If the content is shorter than the view, the range is 0 rather than negative.
    return content >= view ? content - view : 0.0;
}

double CustomLevelListWidget::getScrollOffset() const {
    const double content = getRowCount() * getRowHeight();
    const double view = listBox.getHeight();
    // Content 600, view 400 and fraction 0.5 give an offset of 100 pixels: rows scrolled up by
    // five rows of 20.
    return content > view ? (content - view) * scrollFraction : 0.0;
}

void CustomLevelListWidget::placeChildren() {
    // Without a header font, the boxes and column positions keep their previous values, which are
    // zero boxes before the first layout.
    if (!headerStyle.hasFont()) return;
    // The header strip is exactly as tall as the header font's point size.
    const double titleHeight = headerStyle.getFont()->getPointSize();
    const Spatial::AlignedBox2D area = placeInBounds(getBounds().getWidth(), getBounds().getHeight());
    setWidgetBox(area);
    const double x0 = area.getMinX(), x1 = area.getMaxX();
    const double y0 = area.getMinY(), y1 = area.getMaxY();
    // The header takes the top strip of the area, and the list takes everything below it.
    headerBox = Spatial::AlignedBox2D(Math::Vector2(x0, y1 - titleHeight), Math::Vector2(x1, y1));
    listBox = Spatial::AlignedBox2D(Math::Vector2(x0, y0), Math::Vector2(x1, y1 - titleHeight));
    const double w = area.getWidth();
    columnX[0] = x0;
    // The author column starts authorWidth in from the right edge, but never left of three
    // quarters of the width. With x0 0, width 800 and authorWidth 150, that is max(600, 650) =
    // 650; with authorWidth 300 it is 600.
    columnX[2] = std::max(x0 + 0.75 * w, x1 - Setting::findSetting("mainMenu.customLevelList.authorWidth").getDouble());
    // This is computed after the author column because it is measured from it. With categoryWidth
    // 200 and author at 650, it is max(400, 450) = 450.
    columnX[1] =
        std::max(x0 + 0.5 * w, columnX[2] - Setting::findSetting("mainMenu.customLevelList.categoryWidth").getDouble());
}

void CustomLevelListWidget::render() {
    // Any texture left bound would tint the filled background, so it is unbound first.
    glBindTexture(GL_TEXTURE_2D, 0);
    Spatial::AlignedBox2D background = getWidgetBox();
    const double expand = Setting::findSetting("mainMenu.customLevelList.bgExpand").getDouble();
    // The dark backdrop extends bgExpand pixels beyond the widget box on each axis.
    background.growBy(expand, expand);
    glColor4f(0.0f, 0.0f, 0.0f, Setting::findSetting("mainMenu.customLevelList.bgAlpha").getFloat());
    OpenGL::drawBox(background, true);

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    OpenGL::glVertexVector(headerBox.getCorner(false, false));
    OpenGL::glVertexVector(headerBox.getCorner(true, false));
    glEnd();
    for (int column = 0; column < columnCount; ++column) {
        // Each title's lower left corner sits at its column's x on the header's bottom edge.
        drawCell(columnTitles[column], columnX[column], headerBox.getMinY());
    }

    // Rows half scrolled out are cut at the list's edges, never drawn over the header.
    const double top = listBox.getMaxY(), bottom = listBox.getMinY();
    const double left = listBox.getMinX(), right = listBox.getMaxX();
    // The two edges are given in opposite directions, bottom right to left and top left to right,
    // so that each plane keeps the side facing into the list.
    setClipPlane(GL_CLIP_PLANE0, Math::Vector2(right, bottom), Math::Vector2(left, bottom));
    setClipPlane(GL_CLIP_PLANE1, Math::Vector2(left, top), Math::Vector2(right, top));

    const double rowHeight = getRowHeight();
    const double offset = getScrollOffset();
    // With offset 100 and rows of 20 pixels, row 5 is the first visible. With a 400-pixel view,
    // last is (400 + 100) / 20 = 25; any part of a row past the list edge is clipped.
    const int first = static_cast<int>(offset / rowHeight);
    const int last = static_cast<int>((listBox.getHeight() + offset) / rowHeight);
    for (int row = first; row < getRowCount() && row <= last; ++row) {
        // Row 5 with offset 100, top 500 and rows of 20: 500 - 120 + 100 = 480, so its top touches
        // the list's top.
        const double rowBottom = top - rowHeight * (row + 1) + offset;
        // The selection is drawn brighter than the hover, and when a row is both, the selected
        // alpha is used.
        if (row == selectedRow || row == hoveredRow) {
            // drawCell leaves the previous row's text texture bound, so it is unbound before the
            // plain highlight box is drawn.
            glBindTexture(GL_TEXTURE_2D, 0);
            glColor4f(1.0f, 1.0f, 1.0f, row == selectedRow ? 0.25f : 0.125f);
            OpenGL::drawBox(
                Spatial::AlignedBox2D(Math::Vector2(left, rowBottom), Math::Vector2(right, rowBottom + rowHeight)),
                true);
        }
        LevelEntry& entry = rows.get(static_cast<uint32_t>(row));
        // Rows whose level is refused use incompatibleColor for their cells, matching the page's
        // label.
        if (entry.outline.refusal == LevelOutline::notRefused) {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        } else {
            OpenGL::applyColor(incompatibleColor());
        }
        for (int column = 0; column < columnCount; ++column) drawCell(entry.cells[column], columnX[column], rowBottom);
    }
    // The planes stay enabled until disabled, and they would otherwise cut whatever the page draws
    // next.
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
}

void CustomLevelListWidget::mouseButtonDown(int button, const Math::Vector2& position) {
    // A click selects the last hovered row, which may lie below the last row. getSelectedLevel
    // then returns null, so clicking the empty space deselects, and the click sound still plays.
    if (button != 0 || !listBox.containsPoint(position)) return;
    selectedRow = hoveredRow;
    GlobalGUIAudio* audio = GlobalGUIAudio::getInstance();
    if (audio) audio->playSound(GlobalGUIAudio::buttonClickSound);
}

void CustomLevelListWidget::mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) {
    // Reset first, so a pointer outside the list leaves no row hovered.
    hoveredRow = -1;
    if (!listBox.containsPoint(position)) return;
    // With the list top at 500, pointer y 470, offset 100 and rows of 20: (30 + 100) / 20 = 6.5,
    // truncated to row 6. render draws row 6 from 460 to 480, which matches. The result is not
    // bounded by the row count.
    hoveredRow = static_cast<int>((listBox.getMaxY() - position.y() + getScrollOffset()) / getRowHeight());
}

}  // namespace TWGame
}  // namespace Project
