#pragma once

#include "foundation/timing/Time.h"
#include "graphics/gui/MouseEventHandler.h"

namespace Project {
namespace GUI {

class ClickableWidget;
class GUIPageHost;
class SliderWidget;

// One menu page: it builds its items and registers them with its host, lays
// them out, draws what lies behind and in front of them, and reacts to
// clicks and slider changes. Every operation but acceptsMouse (true) and
// setHost does nothing here.
class GUIPageHandler : public MouseEventHandler {
public:
    GUIPageHandler();
    ~GUIPageHandler() override;

    // Creates the page's items and registers them with the host; called once.
    virtual void build();
    virtual void update(const Timing::Time& elapsed);
    virtual void renderBackground();
    // Places the page's items; after build and whenever the screen size
    // changes.
    virtual void layout();
    // A clickable widget of the page was clicked.
    virtual void onButtonClicked(ClickableWidget& widget);
    // A slider of the page set its value, minimum or maximum.
    virtual void onSliderChanged(SliderWidget& slider);
    virtual void renderBehindWidgets();
    virtual void renderOverlay();
    // Not owned; null until a host shows the page.
    virtual void setHost(GUIPageHost* host);

    GUIPageHost* getHost() const { return host; }

private:
    GUIPageHost* host;
};

}  // namespace GUI
}  // namespace Project
