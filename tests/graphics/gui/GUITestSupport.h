#pragma once

// Shared by the GUI tests: a page that logs what its host asks of it,
// widgets that log their updates, drawing and mouse events, scripted mouse
// input through a registered input manager, the slider shapes loaded into a
// registered resource manager, and textures of a given size.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/input/InputTestSupport.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHandler.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUIWidget.h"
#include "graphics/gui/SliderWidget.h"
#include "graphics/texture/TextureObject.h"

namespace GUITest {

using namespace Project;

typedef std::vector<std::string> Log;

inline std::string text(const Math::Vector2& p) {
    std::ostringstream out;
    out << "(" << p.x() << "," << p.y() << ")";
    return out.str();
}

// Records every call the host makes, into a log shared with the widgets.
class LoggingPage : public GUI::GUIPageHandler {
public:
    explicit LoggingPage(Log& log) : log(log) {}

    void build() override { log.push_back("page build"); }
    void layout() override { log.push_back("page layout"); }
    void update(const Timing::Time&) override { log.push_back("page update"); }
    void renderBackground() override { log.push_back("page background"); }
    void renderBehindWidgets() override { log.push_back("page behind"); }
    void renderOverlay() override { log.push_back("page overlay"); }
    void mouseButtonDown(int button, const Math::Vector2& p) override {
        log.push_back("page down " + std::to_string(button) + " " + text(p));
    }
    void mouseButtonUp(int button, const Math::Vector2& p) override {
        log.push_back("page up " + std::to_string(button) + " " + text(p));
    }
    void mouseMoved(const Math::Vector2& p, const Math::Vector2& previous) override {
        log.push_back("page moved " + text(previous) + " " + text(p));
    }
    void onButtonClicked(GUI::ClickableWidget& widget) override {
        log.push_back("clicked " + widget.getName());
        if (onClick) onClick(widget);
    }
    void onSliderChanged(GUI::SliderWidget& slider) override { log.push_back("slider " + slider.getName()); }

    // Runs inside onButtonClicked, for pages that change themselves there.
    std::function<void(GUI::ClickableWidget&)> onClick;

private:
    Log& log;
};

// A plain widget (it takes no mouse) that logs its update and drawing.
class LoggingWidget : public GUI::GUIWidget {
public:
    LoggingWidget(const std::string& name, GUI::GUIPageHost* host, Log& log) : GUIWidget(name, host), log(log) {}

    void update(const Timing::Time&) override { log.push_back(getName() + " update"); }
    void render() override { log.push_back(getName() + " render"); }
    void mouseButtonDown(int button, const Math::Vector2& p) override {
        log.push_back(getName() + " down " + std::to_string(button) + " " + text(p));
    }
    void mouseButtonUp(int button, const Math::Vector2& p) override {
        log.push_back(getName() + " up " + std::to_string(button) + " " + text(p));
    }
    void mouseMoved(const Math::Vector2& p, const Math::Vector2& previous) override {
        log.push_back(getName() + " moved " + text(previous) + " " + text(p));
    }

protected:
    Log& log;
};

// The same widget taking the mouse.
class MouseLoggingWidget : public LoggingWidget {
public:
    using LoggingWidget::LoggingWidget;
    bool acceptsMouse() const override { return true; }
};

// A registered input manager whose mouse the test moves and clicks in GUI
// coordinates (window pixels, y up); each step is one input update.
class ScriptedMouse {
public:
    ScriptedMouse() : manager(std::make_shared<Input::GlobalInputManager>()) {
        Input::GlobalInputManager::setInstance(manager);
    }
    ~ScriptedMouse() { Input::GlobalInputManager::setInstance(std::shared_ptr<Input::GlobalInputManager>()); }

    // SDL reports y down from the top of the window.
    void moveTo(double x, double y) {
        manager->handleEvent(
            InputTest::mouseMotionEvent(static_cast<int>(x), Input::screenHeight() - static_cast<int>(y)));
    }
    // button: 0 left, 1 middle, 2 right.
    void press(int button) { manager->handleEvent(InputTest::mouseButtonEvent(sdlButton(button), true)); }
    void release(int button) { manager->handleEvent(InputTest::mouseButtonEvent(sdlButton(button), false)); }
    // Applies what was queued: the host's next update sees it.
    void step() { manager->pollInput(); }

private:
    static int sdlButton(int button) { return button == 0 ? 1 : button == 1 ? 2 : 3; }

    std::shared_ptr<Input::GlobalInputManager> manager;
};

// A GUI y for a window pixel row (the window's height is 0 without a
// display, so a headless test's page lies below the origin).
inline double guiY(int pixelsBelowTop) { return Input::screenHeight() - pixelsBelowTop; }

// A registered resource manager holding the shape lists of a list file.
class ShapeResources {
public:
    explicit ShapeResources(const std::string& listPath) : manager(std::make_shared<Resource::GlobalResourceManager>()) {
        Spatial::ShapeList::registerResourceType();
        Resource::GlobalResourceManager::setInstance(manager);
        loaded = manager->getResourceMap(Resource::shapeListType)->loadList(listPath, false);
    }
    ~ShapeResources() {
        Resource::GlobalResourceManager::setInstance(std::shared_ptr<Resource::GlobalResourceManager>());
    }
    bool isLoaded() const { return loaded; }
    std::shared_ptr<const Spatial::ShapeList> get(const std::string& name) const {
        return std::dynamic_pointer_cast<const Spatial::ShapeList>(manager->getResource(Resource::shapeListType, name));
    }

private:
    std::shared_ptr<Resource::GlobalResourceManager> manager;
    bool loaded;
};

// A texture of a given size that is never bound.
class SizedTexture : public Texture::TextureObject {
public:
    SizedTexture(double width, double height) : width(width), height(height) {}
    double getWidth() const override { return width; }
    double getHeight() const override { return height; }
    bool isLoaded() const override { return true; }
    bool bind(uint32_t) override { return false; }

private:
    double width;
    double height;
};

inline Spatial::AlignedBox2D box(double x0, double y0, double x1, double y1) {
    return Spatial::AlignedBox2D(Math::Vector2(x0, y0), Math::Vector2(x1, y1));
}

}  // namespace GUITest
