#pragma once

#include <memory>
#include <string>

#include "foundation/math/Vector2.h"
#include "graphics/gui/GUIWidget.h"

namespace Project {
namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace GUI {

// A slider: a knob (the "tab" shape) on a track (the "bar" shape swept from
// the track's start to its end). The value runs from 0 at the track start to
// 1 at its end; the scaled value maps it onto [minimum, maximum]. A press of
// the left button inside the widget box starts a drag that moves the knob to
// the mouse until the button is released. Every change is reported to the
// page's onSliderChanged, changed or not. The two orientations place the
// track; this base leaves placeChildren to them.
class SliderWidget : public GUIWidget {
public:
    SliderWidget(const std::string& name, GUIPageHost* host);
    ~SliderWidget() override;

    // Takes the entries named "bar" and "tab" as the bar and tab shapes (the
    // shapes are shared, not copied) and widens the shape size to hold them.
    void setShapes(const Spatial::ShapeList& list);

    // Clamped to [0, 1].
    void setValue(double v);
    double getValue() const { return value; }
    void setMinimum(double m);
    void setMaximum(double m);
    double getMinimum() const { return minimum; }
    double getMaximum() const { return maximum; }
    // value * maximum + (1 - value) * minimum.
    double getScaledValue() const;
    // The value whose scaled value is x, clamped. With minimum equal to
    // maximum every value scales to the same number: x above it gives 1,
    // anything else 0.
    void setScaledValue(double x);
    // trackStart * (1 - value) + trackEnd * value.
    Math::Vector2 getKnobPosition() const;
    // The value of the track point nearest to p (clamped to the track's
    // ends); 0 on a track of no length.
    void setValueFromPoint(const Math::Vector2& p);

    bool isDragging() const { return dragging; }
    double getShapeWidth() const { return shapeWidth; }
    double getShapeHeight() const { return shapeHeight; }
    bool hasBarShape() const { return barShape != nullptr; }
    const Math::Vector2& getTrackStart() const { return trackStart; }
    const Math::Vector2& getTrackEnd() const { return trackEnd; }
    // Null until the track has been placed.
    const Spatial::SpatialObject2D* getPlacedBar() const { return placedBar.get(); }

    // The bar half transparent, the knob opaque, both white and untextured.
    void render() override;

    bool acceptsMouse() const override;
    void mouseButtonDown(int button, const Math::Vector2& position) override;
    void mouseButtonUp(int button, const Math::Vector2& position) override;
    void mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) override;

protected:
    // The two orientations place the widget box (via setWidgetBox), then
    // hand the track here, which places the bar along it.
    void setTrack(const Math::Vector2& start, const Math::Vector2& end);
    // Looks the slider shapes up among the loaded shape-list resources.
    void loadSliderShapes();

private:
    // Tells the page, when there is one.
    void notifyChanged();

    double value;  // in [0, 1]
    double minimum;
    double maximum;
    bool dragging;
    double shapeHeight;  // the larger height of the two shapes
    double shapeWidth;   // the larger width of the two shapes
    std::shared_ptr<const Spatial::SpatialObject2D> barShape;
    std::shared_ptr<const Spatial::SpatialObject2D> tabShape;
    std::unique_ptr<Spatial::SpatialObject2D> placedBar;
    Math::Vector2 trackStart;
    Math::Vector2 trackEnd;
};

}  // namespace GUI
}  // namespace Project
