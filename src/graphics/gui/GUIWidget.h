#pragma once

#include <string>

#include "foundation/timing/Time.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIItem.h"
#include "graphics/gui/MouseEventHandler.h"

namespace Project {
namespace GUI {

class GUIPageHost;

// A GUI item that draws something inside its widget box and may react to
// the mouse. A plain widget takes no mouse events. Invisible widgets are not
// drawn, but their mouse handling goes on.
class GUIWidget : public GUIItem, public MouseEventHandler {
public:
    // host: the host of the widget's page (not owned; may be null).
    GUIWidget(const std::string& name, GUIPageHost* host);
    ~GUIWidget() override;

    // The widget box becomes the bounds less the margins, placed by the
    // alignments.
    void placeChildren() override;
    virtual void render();
    virtual void update(const Timing::Time& elapsed);

    bool acceptsMouse() const override;

    void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    GUIPageHost* getHost() const { return host; }
    const Spatial::AlignedBox2D& getWidgetBox() const { return widgetBox; }

protected:
    void setWidgetBox(const Spatial::AlignedBox2D& box) { widgetBox = box; }

private:
    GUIPageHost* host;
    Spatial::AlignedBox2D widgetBox;
    bool visible;
};

}  // namespace GUI
}  // namespace Project
