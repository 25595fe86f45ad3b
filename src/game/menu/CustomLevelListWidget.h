#pragma once

#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "game/play/LevelOutline.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIWidget.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/StringTexture.h"

namespace Project {
namespace TWGame {

// The table of the custom levels of one level source: name, category and
// author under a header strip. The rows scroll inside the list area, the row
// under the pointer is highlighted, a left click selects one, and a level
// that cannot be started (LevelOutline::refusal) is written in red.
class CustomLevelListWidget : public GUI::GUIWidget {
public:
    // The red of an incompatible level (its row, and the page's label when
    // one is selected): light enough to read on the selected row's grey.
    static OpenGL::Color incompatibleColor() { return OpenGL::Color(1.0f, 0.55f, 0.55f, 1.0f); }

    // One row: the level's outline and its three cells (long texts cut).
    struct LevelEntry {
        LevelOutline outline;
        Texture::StringTexture cells[3];
    };

    CustomLevelListWidget(const std::string& name, int source, GUI::GUIPageHost* host);
    ~CustomLevelListWidget() override;

    // One row for each level the catalogue holds for the source, in its
    // order. Hover, selection and scrolling stay as they were.
    void refresh();
    // Null unless the selected row is one of the rows.
    const LevelOutline* getSelectedLevel() const;
    // Clamped to [0, 1]: 0 shows the first rows at the top, 1 the last at the bottom.
    void setScrollFraction(double fraction);
    double getScrollFraction() const { return scrollFraction; }
    // One row up or down.
    void scrollStep(bool up);

    int getRowCount() const { return static_cast<int>(rows.size()); }
    const LevelEntry& getRow(int row) const { return rows.get(static_cast<uint32_t>(row)); }
    int getHoveredRow() const { return hoveredRow; }
    int getSelectedRow() const { return selectedRow; }
    const Spatial::AlignedBox2D& getHeaderBox() const { return headerBox; }
    const Spatial::AlignedBox2D& getListBox() const { return listBox; }
    double getColumnX(int column) const { return columnX[column]; }
    // The list font's point size + 4; 10 without a font.
    double getRowHeight() const;
    // How far the rows are scrolled up, in pixels.
    double getScrollOffset() const;

    void placeChildren() override;
    void render() override;

    bool acceptsMouse() const override { return true; }
    void mouseButtonDown(int button, const Math::Vector2& position) override;
    void mouseButtonUp(int button, const Math::Vector2& position) override {}
    void mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) override;

private:
    static const int columnCount = 3;

    double getScrollRange() const;

    Text::TextStyle headerStyle;
    Texture::StringTexture columnTitles[columnCount];
    Spatial::AlignedBox2D headerBox;
    Text::TextStyle listStyle;
    Container::Vector<LevelEntry> rows;
    int hoveredRow;   // -1: none; not bounded by the row count
    int selectedRow;  // -1: none; not bounded by the row count
    double scrollFraction;
    int source;
    Spatial::AlignedBox2D listBox;
    double columnX[columnCount];
};

}  // namespace TWGame
}  // namespace Project
