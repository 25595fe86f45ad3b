#pragma once

#include "foundation/input/ScreenPositionMapper.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/SpatialObjectInheritor.h"

namespace Project {
namespace OpenGL {

// The view onto the world: a centre, the world direction that points to the
// right of the screen, and a view size in world units. It sets up the GL
// matrices, maps between world points and positions on the view, and is
// itself a shape (the rectangle it covers) so that renderables are culled
// by testing them against it like against any shape.
//
// The covered rectangle is an aligned box while the screen's right points
// along a world axis (the box's sides swapped when it points along y), and
// an oriented box otherwise.
class Camera2D : public Spatial::SpatialObjectInheritor, public Input::ScreenPositionMapper {
public:
    // How the screen's right lies in the world, by exact comparison.
    enum Orientation {
        alongPlusX = 0,
        alongPlusY = 1,
        alongMinusY = 2,
        alongMinusX = 3,
        turned = 4
    };

    // Centre (0, 0), direction (1, 0), 100 x 100.
    Camera2D();
    Camera2D(const Camera2D& other);
    Camera2D& operator=(const Camera2D& other);
    ~Camera2D() override;

    // The stored centre, whatever shape the view is.
    Math::Vector2 getCenter() const override;
    // Move the centre and the view with it.
    void translate(const Math::Vector2& offset) override;
    void setCenter(const Math::Vector2& point) override;
    void setPosition(const Math::Vector2& point) override;

    double getViewWidth() const { return viewWidth; }
    double getViewHeight() const { return viewHeight; }
    double getHalfWidth() const { return viewWidth / 2; }
    double getHalfHeight() const { return viewHeight / 2; }
    // An unchanged value does nothing; otherwise the view box is rebuilt.
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);

    // A zero vector is ignored; otherwise it is normalised and, when that
    // differs from the current direction, the view turns.
    void setDirection(const Math::Vector2& direction);
    const Math::Vector2& getDirection() const { return direction; }
    // The direction turned a quarter counter-clockwise.
    Math::Vector2 getUp() const;
    int getOrientation() const { return orientation; }

    // An orthographic projection of the view size about the origin, and a
    // model-view look-at from the centre along -z with the camera's up.
    void applyProjection() const;

    // The point as fractions of the view: (0, 0) bottom-left, (1, 1)
    // top-right.
    Math::Vector2 worldToView(const Math::Vector2& point) const;
    // The inverse of worldToView.
    Math::Vector2 viewToWorld(const Math::Vector2& fractions) const;
    // viewToWorld: positions of the window as fractions of it.
    Math::Vector2 mapScreenPosition(const Math::Vector2& position) const override;
    // The world position of the corner on the screen's right (or left) and
    // top (or bottom) side.
    Math::Vector2 getViewCorner(bool right, bool top) const;

    // Same centre and direction, each side grown by twice the margin.
    Camera2D expandedCopy(const Math::Vector2& margin) const;

private:
    static int orientationOf(const Math::Vector2& direction);
    void rebuildViewBox();

    Math::Vector2 center;
    Math::Vector2 direction;  // unit length
    double viewWidth;
    double viewHeight;
    int orientation;
};

}  // namespace OpenGL
}  // namespace Project
