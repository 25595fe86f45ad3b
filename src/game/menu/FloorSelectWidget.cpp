/*
 * Draws and picks the floors of a building as filled shapes from the shape list
 * "menu/floorSelect", laid over the background picture at the scale and offset the menu gives that
 * picture. placeChildren works out the scale and the picture's corner from the widget's bounds,
 * and render and mouseMoved use those two values to go between screen and picture pixels, so
 * placeChildren must run before either gives sensible results. Each shape has an alpha: update
 * fades it toward the minimum and holds the hovered one at a fixed level, while render always
 * draws the chosen floor opaque. Only floors the level manager's progress has reached are drawn,
 * hovered or chosen.
 */
#include "game/menu/FloorSelectWidget.h"

#include <GL/glew.h>

#include <algorithm>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "game/play/GlobalLevelManager.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWGame {

namespace {

// The size the picture is made at, for when it is missing.
const double defaultReferenceWidth = 1920.0;
const double defaultReferenceHeight = 1440.0;
// The alpha the hovered floor is set to on each update; once the mouse leaves, it fades from here
// back toward minimumAlpha.
const float hoveredAlpha = 0.5f;

}  // namespace

FloorSelectWidget::FloorSelectWidget(const std::string& name, GUI::GUIPageHost* host)
    : GUI::GUIWidget(name, host),
      minimumAlpha(Setting::findSetting("mainMenu.floorSelect.minShapeAlpha").getFloat()),
      shapeColor(Setting::findSetting("mainMenu.floorSelect.shapeColor").getString()),
      referenceWidth(defaultReferenceWidth),
      referenceHeight(defaultReferenceHeight),
      scale(1.0),
      chosenFloor(0),
      hoveredFloor(-1) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // Without the resource manager there are no shapes, so shapeCount is 0, render and mouseMoved
    // do nothing, and the reference size keeps its default.
    if (!resources) return;
    shapes = std::dynamic_pointer_cast<const Spatial::ShapeList>(
        resources->getResource(Resource::shapeListType, "menu/floorSelect"));
    // One alpha per shape, each starting at the minimum; getFloorAlpha gives 0 for any index past
    // the shapes.
    for (unsigned i = 0; i < shapeCount(); ++i) floorAlphas.add(minimumAlpha);
    std::shared_ptr<const Texture::Sprite> background = std::dynamic_pointer_cast<const Texture::Sprite>(
        resources->getResource(Resource::spriteType, "menu/background"));
    // A missing sprite, or one of zero size, keeps the default 1920 by 1440, so referenceWidth is
    // never zero when placeChildren divides by it.
    if (background && background->getWidth() > 0.0 && background->getHeight() > 0.0) {
        referenceWidth = background->getWidth();
        referenceHeight = background->getHeight();
    }
}

FloorSelectWidget::~FloorSelectWidget() {}

unsigned FloorSelectWidget::shapeCount() const { return shapes ? shapes->getEntryCount() : 0; }

bool FloorSelectWidget::isFloorUnlocked(int floor) const {
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    if (!levels || floor < 0) return false;
    // A floor is unlocked when the progress is at least the index of the floor's first level:
    // progress 5 unlocks a floor starting at 5 but not one starting at 6. A negative floor or a
    // missing level manager gives false.
    return static_cast<unsigned>(levels->getProgress()) >= levels->getFloorStart(static_cast<unsigned>(floor));
}

bool FloorSelectWidget::selectFloor(int floor) {
    if (!isFloorUnlocked(floor)) return false;
    chosenFloor = floor;
    return true;
}

float FloorSelectWidget::getFloorAlpha(int floor) const {
    // Out-of-range floors, including -1 for no hovered floor, give 0 instead of reading past the
    // vector.
    if (floor < 0 || static_cast<unsigned>(floor) >= floorAlphas.size()) return 0.0f;
    return floorAlphas.get(static_cast<unsigned>(floor));
}

void FloorSelectWidget::placeChildren() {
    const Spatial::AlignedBox2D& bounds = getBounds();
    // As the background page fits the picture: the whole picture within the
    // bounds, centred, bars beside or above it when the shapes differ.
    const Spatial::AlignedBox2D picture = GUI::TextureObjectWidget::fitted(bounds, referenceWidth, referenceHeight);
    // Screen pixels per picture pixel: a picture fitted 960 wide from a 1920-wide reference gives
    // 0.5.
    scale = picture.getWidth() / referenceWidth;
    pictureOrigin = picture.getMinCorner();
    setWidgetBox(bounds);
}

void FloorSelectWidget::render() {
    if (!shapes) return;
    // Binds texture 0 so no texture left bound by earlier drawing is applied to the flat shapes.
    glBindTexture(GL_TEXTURE_2D, 0);
    glPushMatrix();
    // Translate, then scale, so a shape point p in picture pixels lands at pictureOrigin + p *
    // scale; mouseMoved inverts exactly this.
    glTranslated(pictureOrigin.x(), pictureOrigin.y(), 0.0);
    glScaled(scale, scale, 1.0);
    for (unsigned i = 0; i < shapeCount(); ++i) {
        const Spatial::SpatialObject2D* shape = shapes->getShape(i);
        if (!shape || !isFloorUnlocked(static_cast<int>(i))) continue;
        // The chosen floor is opaque whatever its fade; every other floor uses its current alpha.
        const float alpha = static_cast<int>(i) == chosenFloor ? 1.0f : floorAlphas.get(i);
        OpenGL::Color colour = shapeColor;
        colour.setAlpha(alpha);
        OpenGL::applyColor(colour);
        OpenGL::drawSpatialObject(*shape, true);
    }
    glPopMatrix();
}

void FloorSelectWidget::update(const Timing::Time& elapsed) {
    // The rate is read from the settings on every update. Each alpha drops by the elapsed seconds
    // times the rate, so 0.2 s at rate 2 lowers it by 0.4, but never below minimumAlpha.
    const float fade = static_cast<float>(elapsed.getSeconds()) *
                       Setting::findSetting("mainMenu.floorSelect.alphaFadeRate").getFloat();
    for (unsigned i = 0; i < floorAlphas.size(); ++i) {
        floorAlphas.set(i, std::max(minimumAlpha, floorAlphas.get(i) - fade));
    }
    // This runs after the fade, so the hovered floor stays at hoveredAlpha while hovered and
    // starts fading only once the mouse leaves.
    if (hoveredFloor >= 0 && static_cast<unsigned>(hoveredFloor) < floorAlphas.size()) {
        floorAlphas.set(static_cast<unsigned>(hoveredFloor), hoveredAlpha);
    }
}

void FloorSelectWidget::mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) {
    // A zero scale, as from an empty fitted box, would make the inverse mapping divide by zero, so
    // the hover is left as it was.
    if (!shapes || scale <= 0.0) return;
    hoveredFloor = -1;
    // This inverts the render transform. With pictureOrigin (100, 50) and scale 0.5, the screen
    // point (300, 250) maps to picture point (400, 400).
    const Math::Vector2 local = (position - pictureOrigin) / scale;
    for (unsigned i = 0; i < shapeCount(); ++i) {
        const Spatial::SpatialObject2D* shape = shapes->getShape(i);
        if (!shape || !isFloorUnlocked(static_cast<int>(i))) continue;
        // The first unlocked shape containing the point wins, so where shapes overlap, the lower
        // index is hovered.
        if (shape->containsPoint(local)) {
            hoveredFloor = static_cast<int>(i);
            return;
        }
    }
}

void FloorSelectWidget::mouseButtonDown(int button, const Math::Vector2& position) {
    // Only button 0 over a hovered floor does anything; the click sound plays even if selectFloor
    // refuses the floor.
    if (hoveredFloor < 0 || button != 0) return;
    selectFloor(hoveredFloor);
    GlobalGUIAudio* audio = GlobalGUIAudio::getInstance();
    if (audio) audio->playSound(GlobalGUIAudio::buttonClickSound);
}

}  // namespace TWGame
}  // namespace Project
