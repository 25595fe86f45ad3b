/*
 * Keeps the view's centre, unit direction and size as plain fields and mirrors them into a held
 * shape through SpatialObjectInheritor: the shape is rebuilt when the size or orientation changes,
 * and only moved or turned otherwise. Projection, world-view mapping and the corner lookup all
 * read the fields, so each setter keeps the held shape in step with them. The orientation decides
 * whether the held shape is an AlignedBox2D or an OrientedBox2D, and the casts in setDirection and
 * getViewCorner rely on that pairing.
 */
#include "graphics/opengl/Camera2D.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/OrientedBox2D.h"

namespace Project {
namespace OpenGL {

Camera2D::Camera2D()
    : Spatial::SpatialObjectInheritor(Spatial::AlignedBox2D(Math::Vector2(-50, -50), Math::Vector2(50, 50))),
      center(0, 0),
      direction(1, 0),
      viewWidth(100),
      viewHeight(100),
      orientation(alongPlusX) {}

Camera2D::Camera2D(const Camera2D& other)
    : Spatial::SpatialObjectInheritor(other),
      Input::ScreenPositionMapper(other),
      center(other.center),
      direction(other.direction),
      viewWidth(other.viewWidth),
      viewHeight(other.viewHeight),
      orientation(other.orientation) {}

Camera2D& Camera2D::operator=(const Camera2D& other) {
    if (this == &other) return *this;
    center = other.center;
    direction = other.direction;
    viewWidth = other.viewWidth;
    viewHeight = other.viewHeight;
    orientation = other.orientation;
    // Copying the held shape along with the orientation keeps the box type the casts expect.
    copyHeldShapeFrom(other);
    return *this;
}

Camera2D::~Camera2D() {}

Math::Vector2 Camera2D::getCenter() const { return center; }

void Camera2D::translate(const Math::Vector2& offset) {
    center += offset;
    // Only the held shape's position changes; size and direction are untouched, so no rebuild is
    // needed.
    SpatialObjectInheritor::setCenter(center);
}

void Camera2D::setCenter(const Math::Vector2& point) {
    center = point;
    SpatialObjectInheritor::setCenter(center);
}

void Camera2D::setPosition(const Math::Vector2& point) { setCenter(point); }

void Camera2D::setWidth(double width) {
    // Exact comparison: an unchanged size skips rebuilding the box.
    if (width == viewWidth) return;
    viewWidth = width;
    rebuildViewBox();
}

void Camera2D::setHeight(double height) {
    if (height == viewHeight) return;
    viewHeight = height;
    rebuildViewBox();
}

void Camera2D::setSize(double width, double height) {
    if (width == viewWidth && height == viewHeight) return;
    viewWidth = width;
    viewHeight = height;
    rebuildViewBox();
}

void Camera2D::setDirection(const Math::Vector2& newDirection) {
    // A zero vector has no direction to normalise.
    if (newDirection.isZero()) return;
    Math::Vector2 unit = newDirection.normalized();
    if (unit == direction) return;
    direction = unit;
    int newOrientation = orientationOf(direction);
    // Any change of orientation value rebuilds the box, including (1, 0) to (-1, 0); an equal axis
    // orientation means an equal direction, which already returned, so only turned to turned
    // reaches the else branch.
    if (newOrientation != orientation) {
        orientation = newOrientation;
        rebuildViewBox();
    } else if (orientation == turned) {
        // The turned box keeps its size: turn it and put it back on the centre.
        Spatial::SpatialObject2D& held = getHeldShape();
        static_cast<Spatial::OrientedBox2D&>(held).setDirection(direction);
        SpatialObjectInheritor::setCenter(center);
    }
}

Math::Vector2 Camera2D::getUp() const { return direction.rotated90(); }

int Camera2D::orientationOf(const Math::Vector2& direction) {
    // Exact comparisons: (1, 0) is alongPlusX, but a direction that is only nearly (1, 0) after
    // normalising is turned and gets an oriented box.
    if (direction.x() == 1) return alongPlusX;
    if (direction.x() == -1) return alongMinusX;
    if (direction.y() == 1) return alongPlusY;
    if (direction.y() == -1) return alongMinusY;
    return turned;
}

void Camera2D::rebuildViewBox() {
    std::unique_ptr<Spatial::SpatialObject2D> box;
    // Along y the screen's right is a world y direction, so the box's world width is the view
    // height.
    if (orientation == alongPlusX || orientation == alongMinusX) {
        box.reset(new Spatial::AlignedBox2D(viewWidth, viewHeight, center));
    } else if (orientation == alongPlusY || orientation == alongMinusY) {
        box.reset(new Spatial::AlignedBox2D(viewHeight, viewWidth, center));
    } else {
        // The corner passed is the view's bottom-left in world space; centre (0, 0), direction
        // (0.6, 0.8) and 100 x 50 give up (-0.8, 0.6) and corner (0, 0) - (30, 40) - (-20, 15) =
        // (-10, -55).
        Math::Vector2 corner = center - direction * (viewWidth / 2) - getUp() * (viewHeight / 2);
        box.reset(new Spatial::OrientedBox2D(viewWidth, viewHeight, corner, direction));
    }
    setHeldShape(std::move(box));
}

void Camera2D::applyProjection() const {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The projection is centred on the origin; the look-at then moves the world so the centre sits
    // there, and its up vector turns the world to the camera's direction.
    glOrtho(-viewWidth / 2, viewWidth / 2, -viewHeight / 2, viewHeight / 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Math::Vector2 up = getUp();
    gluLookAt(center.x(), center.y(), 0, center.x(), center.y(), -1, up.x(), up.y(), 0);
}

Math::Vector2 Camera2D::worldToView(const Math::Vector2& point) const {
    Math::Vector2 offset = point - center;
    // Projects the offset onto the view axes: centre (0, 0), direction (1, 0) and 100 x 100 map
    // world (25, -50) to (0.75, 0).
    return Math::Vector2(offset.dot(direction) / viewWidth + 0.5, offset.dot(getUp()) / viewHeight + 0.5);
}

Math::Vector2 Camera2D::viewToWorld(const Math::Vector2& fractions) const {
    return center + direction * ((fractions.x() - 0.5) * viewWidth) + getUp() * ((fractions.y() - 0.5) * viewHeight);
}

// Window positions given as fractions are read directly as view fractions.
Math::Vector2 Camera2D::mapScreenPosition(const Math::Vector2& position) const { return viewToWorld(position); }

Math::Vector2 Camera2D::getViewCorner(bool right, bool top) const {
    const Spatial::SpatialObject2D& held = getHeldShape();
    // The casts rely on rebuildViewBox having made the box type that matches the orientation.
    if (orientation == turned) return static_cast<const Spatial::OrientedBox2D&>(held).getCorner(right, top);
    const Spatial::AlignedBox2D& box = static_cast<const Spatial::AlignedBox2D&>(held);
    switch (orientation) {
        // Along +y the screen's right is world +y and its top world -x, so the box's right side is
        // the screen's bottom-to-top choice flipped and the box's top is the screen's right; the
        // other cases flip likewise.
        case alongPlusY: return box.getCorner(!top, right);
        case alongMinusY: return box.getCorner(top, !right);
        case alongMinusX: return box.getCorner(!right, !top);
        default: return box.getCorner(right, top);
    }
}

Camera2D Camera2D::expandedCopy(const Math::Vector2& margin) const {
    Camera2D copy(*this);
    // setSize rebuilds the copy's box at the new size; 100 x 100 with margin (10, 5) gives 120 x
    // 110.
    copy.setSize(viewWidth + 2 * margin.x(), viewHeight + 2 * margin.y());
    return copy;
}

}  // namespace OpenGL
}  // namespace Project
