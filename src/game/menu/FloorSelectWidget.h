#pragma once

#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "graphics/gui/GUIWidget.h"

namespace Project {
namespace Spatial {
class ShapeList;
}

namespace TWGame {

// The building of the story level select page: one shape per floor, given in
// the pixels of the background picture "menu/background" (origin at its lower
// left). Unlocked floors are drawn and can be hovered and chosen. The shapes
// are placed as the menu places that picture, as large as fits the widget
// with its proportions kept and centred, so that each floor's shape lies on
// the picture's floor in a window of any shape.
class FloorSelectWidget : public GUI::GUIWidget {
public:
    FloorSelectWidget(const std::string& name, GUI::GUIPageHost* host);
    ~FloorSelectWidget() override;

    // The progress reaches the floor's first level.
    bool isFloorUnlocked(int floor) const;
    // False, changing nothing, for a locked floor.
    bool selectFloor(int floor);
    int getSelectedFloor() const { return chosenFloor; }
    int getHoveredFloor() const { return hoveredFloor; }
    float getFloorAlpha(int floor) const;
    double getScale() const { return scale; }
    // Where the picture's lower left corner lies in the widget's frame.
    const Math::Vector2& getPictureOrigin() const { return pictureOrigin; }

    void placeChildren() override;
    void render() override;
    void update(const Timing::Time& elapsed) override;
    bool acceptsMouse() const override { return true; }
    void mouseButtonDown(int button, const Math::Vector2& position) override;
    void mouseButtonUp(int button, const Math::Vector2& position) override {}
    void mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) override;

private:
    unsigned shapeCount() const;

    float minimumAlpha;
    Container::Vector<float> floorAlphas;  // one per shape
    OpenGL::Color shapeColor;
    std::shared_ptr<const Spatial::ShapeList> shapes;
    double referenceWidth;   // the background picture's size in pixels
    double referenceHeight;
    double scale;            // screen pixels per picture pixel
    Math::Vector2 pictureOrigin;
    int chosenFloor;
    int hoveredFloor;       // -1: none
};

}  // namespace TWGame
}  // namespace Project
