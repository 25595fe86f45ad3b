/*
 * Implements the slider shared by both orientations: shapes come from a shape list, the
 * orientation subclass places the track, and the value is kept as a fraction along that track.
 * setTrack places the bar only once a bar shape is set, so the shapes must be loaded before
 * placement. setValueFromPoint and getKnobPosition both read the track ends, so mouse input and
 * drawing only line up once a track has been set. Each value change goes through setValue, which
 * clamps and then reports to the page handler.
 */
#include "graphics/gui/SliderWidget.h"

#include <GL/glew.h>

#include <algorithm>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/gui/GUIPageHandler.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/ShapeDrawing.h"

namespace Project {
namespace GUI {

namespace {

// Both orientations draw with this one shape list.
const char* const sliderShapesName = "gui/sliderH";

}  // namespace

SliderWidget::SliderWidget(const std::string& name, GUIPageHost* host)
    : GUIWidget(name, host),
      value(0.0),
      minimum(0.0),
      maximum(1.0),
      dragging(false),
      shapeHeight(0.0),
      shapeWidth(0.0),
      barShape(),
      tabShape(),
      placedBar(),
      trackStart(),
      trackEnd() {}

SliderWidget::~SliderWidget() {}

void SliderWidget::setShapes(const Spatial::ShapeList& list) {
    for (uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const std::shared_ptr<Property::SpatialObjectProperty>& entry = list.getEntry(i).shape;
        if (!entry) continue;
        std::shared_ptr<const Spatial::SpatialObject2D> shape = entry->getSharedShape();
        if (!shape) continue;
        if (entry->getName() == "bar") {
            barShape = shape;
        } else if (entry->getName() == "tab") {
            tabShape = shape;
        } else {
            continue;
        }
        // Only "bar" and "tab" entries reach here, and the size grows to the larger of either
        // shape, so a tab wider than the bar widens the widget; a repeated name replaces the
        // shape, but the size never shrinks back.
        shapeWidth = std::max(shapeWidth, shape->getWidth());
        shapeHeight = std::max(shapeHeight, shape->getHeight());
    }
}

void SliderWidget::loadSliderShapes() {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // Without a resource manager, or when the list is missing or is not a ShapeList, the slider
    // stays without shapes and the subclasses' placeChildren does nothing.
    if (!resources) return;
    std::shared_ptr<const Spatial::ShapeList> list = std::dynamic_pointer_cast<const Spatial::ShapeList>(
        resources->getResource(Resource::shapeListType, sliderShapesName));
    if (list) setShapes(*list);
}

void SliderWidget::setValue(double v) {
    // Clamps before notifying, and the handler is told even when the clamped value equals the old
    // one; for example 1.7 stores 1.
    value = std::min(1.0, std::max(0.0, v));
    notifyChanged();
}

void SliderWidget::setMinimum(double m) {
    minimum = m;
    notifyChanged();
}

void SliderWidget::setMaximum(double m) {
    maximum = m;
    notifyChanged();
}

// A linear blend: with minimum 10, maximum 20 and value 0.25, 0.25 * 20 + 0.75 * 10 = 12.5.
double SliderWidget::getScaledValue() const { return value * maximum + (1.0 - value) * minimum; }

void SliderWidget::setScaledValue(double x) {
    // Equal bounds would make the division below divide by zero.
    if (maximum == minimum) {
        setValue(x > minimum ? 1.0 : 0.0);
        return;
    }
    // With minimum 10 and maximum 20, x = 12.5 gives (12.5 - 10) / 10 = 0.25; an x outside the
    // range is clamped by setValue.
    setValue((x - minimum) / (maximum - minimum));
}

Math::Vector2 SliderWidget::getKnobPosition() const { return trackStart * (1.0 - value) + trackEnd * value; }

void SliderWidget::setValueFromPoint(const Math::Vector2& p) {
    const Math::Vector2 track = trackEnd - trackStart;
    // For a track from (0, 0) to (100, 0) and p = (25, 40): the dot product is 2500 and the
    // squared length 10000, giving 0.25; the y offset has no effect.
    const double lengthSquared = track.lengthSquared();
    // A track of zero length, with start equal to end, would divide by zero in the projection.
    if (lengthSquared == 0.0) {
        setValue(0.0);
        return;
    }
    // The nearest track point lies at this fraction of the track, clamped to
    // its ends; its distance from the start over the length is the same
    // fraction.
    setValue((p - trackStart).dot(track) / lengthSquared);
}

void SliderWidget::setTrack(const Math::Vector2& start, const Math::Vector2& end) {
    trackStart = start;
    trackEnd = end;
    // Without a bar shape the ends are still stored, so the knob and mouse mapping work, but
    // placedBar keeps what it held before.
    if (!barShape) return;
    // sweep is given the track as a vector from the origin, so its result is moved to trackStart
    // afterwards; a null result leaves nothing to draw.
    placedBar = barShape->sweep(trackEnd - trackStart);
    if (placedBar) placedBar->translate(trackStart);
}

void SliderWidget::notifyChanged() {
    // A widget without a host, or whose host has no page handler, changes its value silently.
    if (!getHost()) return;
    std::shared_ptr<GUIPageHandler> handler = getHost()->getPageHandler();
    if (handler) handler->onSliderChanged(*this);
}

void SliderWidget::render() {
    // Unbinds any texture so both shapes draw untextured.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (placedBar) {
        glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
        OpenGL::drawSpatialObject(*placedBar, true);
    }
    if (tabShape) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        // The tab is drawn in its own coordinates offset to the knob position; the push and pop
        // restore the matrix for whatever draws next.
        glPushMatrix();
        OpenGL::glTranslateVector(getKnobPosition());
        OpenGL::drawSpatialObject(*tabShape, true);
        glPopMatrix();
    }
}

bool SliderWidget::acceptsMouse() const { return true; }

void SliderWidget::mouseButtonDown(int button, const Math::Vector2& position) {
    // Only the left button, and only once a bar exists; the test uses the widget box rather than
    // the track, so a press beside the track still jumps to the nearest track value.
    if (button != 0 || !barShape) return;
    if (!getWidgetBox().containsPoint(position)) return;
    dragging = true;
    setValueFromPoint(position);
}

void SliderWidget::mouseButtonUp(int button, const Math::Vector2& position) {
    // A release ends the drag wherever the mouse is, even outside the box, and leaves the value as
    // it was.
    if (button == 0) dragging = false;
}

void SliderWidget::mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) {
    // While dragging, positions outside the widget box still move the knob, clamped to the track's
    // ends.
    if (dragging) setValueFromPoint(position);
}

}  // namespace GUI
}  // namespace Project
