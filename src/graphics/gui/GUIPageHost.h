#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Input {
class InputStateHistory;
}  // namespace Input

namespace GUI {

class GUIItem;
class GUIPageHandler;
class GUIWidget;
class MouseEventHandler;

// Shows one menu page: keeps the items the page registers and every widget
// in their trees by name, drives the page's build, layout, update and
// drawing, and turns the input manager's mouse state into mouse events for
// the widgets and the page. The page is held weakly; once it is gone the
// host goes on without one (its widgets still update and draw).
//
// Both maps are ordered by name and never overwrite an entry.
class GUIPageHost {
public:
    GUIPageHost();
    ~GUIPageHost();

    GUIPageHost(const GUIPageHost&) = delete;
    GUIPageHost& operator=(const GUIPageHost&) = delete;

    // Keeps the handler weakly and hands it this host.
    void setPageHandler(const std::shared_ptr<GUIPageHandler>& handler);
    bool hasPageHandler() const { return !pageHandler.expired(); }
    // Empty when there is none.
    std::shared_ptr<GUIPageHandler> getPageHandler() const { return pageHandler.lock(); }

    // Registers the item under its name and, when the name was free, every
    // widget of its tree (itself included, breadth-first) under the
    // widget's own name; a widget name already taken keeps its first widget.
    // Nothing for an empty item.
    void addItem(const std::shared_ptr<GUIItem>& item);
    // Unregisters the item's name and the names of the widgets of its tree.
    // Nothing for an empty item or a name that is not registered.
    void removeItem(const std::shared_ptr<GUIItem>& item);
    // Empty when nothing of that name is registered.
    std::shared_ptr<GUIItem> getItem(const std::string& name) const { return items.get(name); }
    std::shared_ptr<GUIWidget> getWidget(const std::string& name) const { return widgets.get(name); }
    // Gives the item of that name the box as its bounds; false when no item
    // of that name is registered.
    bool placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const;

    // The page's build, resp. layout; nothing without a page.
    void buildPage();
    void layoutPage();
    // Every widget's update, the page's update, then the mouse events: to
    // every widget (visible or not) that accepts the mouse, in name order,
    // then to the page. Each hears every press and release of the input's
    // last update in arrival order, then a move when the pointer is not where
    // this host's previous update left it (always at the first update). The walks go over the widgets registered when the
    // update began; one that a click handler unregistered meanwhile is
    // skipped, one it registered waits for the next update.
    void update(const Timing::Time& elapsed);
    // The page's background and what lies behind the widgets, the visible
    // widgets in name order, then the page's overlay.
    void render();

private:
    typedef Container::Vector<std::shared_ptr<GUIWidget>> WidgetSnapshot;

    // Calls visit for every item of the tree, breadth-first from the root; an
    // item met twice (a layout holding itself) is visited once.
    template <typename Visit>
    static void walkTree(const std::shared_ptr<GUIItem>& root, Visit visit);

    WidgetSnapshot snapshotWidgets() const;
    bool isRegistered(const GUIWidget& widget) const;
    // Every button change of the input's last update in arrival order, then
    // the move when there was one.
    static void offerMouseEvents(MouseEventHandler& handler, const Input::InputStateHistory& history,
                                 const Math::Vector2& position, const Math::Vector2& previousPosition, bool moved);

    Container::Map<std::string, std::shared_ptr<GUIItem>> items;
    Container::Map<std::string, std::shared_ptr<GUIWidget>> widgets;
    std::weak_ptr<GUIPageHandler> pageHandler;
    // The pointer as the last update offered it (none before the first).
    bool pointerOffered;
    Math::Vector2 offeredPosition;
};

}  // namespace GUI
}  // namespace Project
