/*
 * Keeps a page's items and widgets in name-keyed maps and drives the page through them. addItem
 * walks an item's tree to register its widgets; update runs the widget and page updates, then
 * turns the input manager's button changes and pointer into mouse events; render draws the page
 * layers around the visible widgets. The page handler is locked anew at each use, so a page
 * destroyed meanwhile is just skipped.
 */
#include "graphics/gui/GUIPageHost.h"

#include "foundation/container/List.h"
#include "foundation/container/Set.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputStateHistory.h"
#include "foundation/input/ScreenSize.h"
#include "graphics/gui/GUIItem.h"
#include "graphics/gui/GUIPageHandler.h"
#include "graphics/gui/GUIWidget.h"

namespace Project {
namespace GUI {

namespace {

// A pixel position (y down) in GUI coordinates (y up).
Math::Vector2 guiPosition(const Math::IntPoint& pixel, int windowHeight) {
    // Example: window height 600, pixel (10, 0) on the top row becomes (10, 600).
    return Math::Vector2(pixel.x, windowHeight - pixel.y);
}

}  // namespace

GUIPageHost::GUIPageHost() : items(), widgets(), pageHandler(), pointerOffered(false), offeredPosition() {}

GUIPageHost::~GUIPageHost() {}

void GUIPageHost::setPageHandler(const std::shared_ptr<GUIPageHandler>& handler) {
    pageHandler = handler;
    // Only a non-empty handler hears of this host; a replaced handler keeps its old host pointer.
    if (handler) handler->setHost(this);
}

template <typename Visit>
void GUIPageHost::walkTree(const std::shared_ptr<GUIItem>& root, Visit visit) {
    Container::List<std::shared_ptr<GUIItem>> queue;
    Container::Set<const GUIItem*> seen;
    queue.add(root);
    while (!queue.isEmpty()) {
        std::shared_ptr<GUIItem> item = *queue.begin();
        queue.popFront();
        // An empty child or one already visited is dropped, so a tree that contains itself cannot
        // loop forever.
        if (!item || !seen.add(item.get())) continue;
        visit(item);
        Iterator::Iterator<std::shared_ptr<GUIItem>> children = item->getChildren();
        while (children.hasNext()) queue.add(children.next());
    }
}

void GUIPageHost::addItem(const std::shared_ptr<GUIItem>& item) {
    // A name already taken stops the whole registration, so none of the tree's widgets are added
    // either.
    if (!item || !items.add(item->getName(), item)) return;
    walkTree(item, [this](const std::shared_ptr<GUIItem>& member) {
        std::shared_ptr<GUIWidget> widget = std::dynamic_pointer_cast<GUIWidget>(member);
        if (widget) widgets.add(widget->getName(), widget);
    });
}

void GUIPageHost::removeItem(const std::shared_ptr<GUIItem>& item) {
    if (!item || !items.remove(item->getName())) return;
    walkTree(item, [this](const std::shared_ptr<GUIItem>& member) {
        if (dynamic_cast<const GUIWidget*>(member.get())) widgets.remove(member->getName());
    });
}

bool GUIPageHost::placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const {
    std::shared_ptr<GUIItem> item = getItem(name);
    if (!item) return false;
    item->setBounds(box);
    return true;
}

void GUIPageHost::buildPage() {
    std::shared_ptr<GUIPageHandler> handler = getPageHandler();
    if (handler) handler->build();
}

void GUIPageHost::layoutPage() {
    std::shared_ptr<GUIPageHandler> handler = getPageHandler();
    if (handler) handler->layout();
}

GUIPageHost::WidgetSnapshot GUIPageHost::snapshotWidgets() const {
    // Reserved to the widget count; walking this copy keeps the update safe from handlers that add
    // or remove widgets.
    WidgetSnapshot snapshot(widgets.size());
    for (auto entry = widgets.begin(); entry != widgets.end(); ++entry) snapshot.add(entry->second);
    return snapshot;
}

bool GUIPageHost::isRegistered(const GUIWidget& widget) const {
    const std::shared_ptr<GUIWidget>* stored = widgets.getPointer(widget.getName());
    // Compares addresses, so a widget whose name now belongs to another widget object counts as
    // unregistered.
    return stored && stored->get() == &widget;
}

void GUIPageHost::offerMouseEvents(MouseEventHandler& handler, const Input::InputStateHistory& history,
                                   const Math::Vector2& position, const Math::Vector2& previousPosition,
                                   bool moved) {
    // A handler that declines the mouse gets neither button nor move events.
    if (!handler.acceptsMouse()) return;
    const int windowHeight = Input::screenHeight();
    const Container::Vector<Input::InputStateHistory::ButtonChange>& changes = history.getButtonChanges();
    for (uint32_t i = 0; i < changes.size(); ++i) {
        const Input::InputStateHistory::ButtonChange& change = changes.get(i);
        // Each change uses the pixel position recorded with it, so a quick click lands where it
        // happened, not where the pointer is now.
        const Math::Vector2 at = guiPosition(change.pixelPosition, windowHeight);
        if (change.down) {
            handler.mouseButtonDown(change.button, at);
        } else {
            handler.mouseButtonUp(change.button, at);
        }
    }
    // The move comes after every button change, so releases are seen before the pointer's new
    // position.
    if (moved) handler.mouseMoved(position, previousPosition);
}

void GUIPageHost::update(const Timing::Time& elapsed) {
    WidgetSnapshot snapshot = snapshotWidgets();
    for (uint32_t i = 0; i < snapshot.size(); ++i) {
        // Skips widgets that an earlier widget's update unregistered during this pass.
        if (isRegistered(*snapshot.get(i))) snapshot.get(i)->update(elapsed);
    }
    std::shared_ptr<GUIPageHandler> handler = getPageHandler();
    if (handler) handler->update(elapsed);

    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    // Without an input manager no mouse events go out and the offered position stays as it was.
    if (!input) return;
    const Input::InputStateHistory& history = input->getInputHistory();
    const Math::Vector2 position = guiPosition(history.getCurrent().getPixelPosition(), Input::screenHeight());
    // Measured against what this host last offered, not against the input's
    // previous update: a page shown again after a while learns where the
    // pointer went meanwhile, so nothing stays highlighted that it has left.
    const Math::Vector2 previousPosition =
        pointerOffered ? offeredPosition : guiPosition(history.getPrevious().getPixelPosition(), Input::screenHeight());
    // The first update always counts as a move so every widget learns where the pointer is.
    const bool moved = !pointerOffered || position != offeredPosition;
    pointerOffered = true;
    offeredPosition = position;
    for (uint32_t i = 0; i < snapshot.size(); ++i) {
        GUIWidget& widget = *snapshot.get(i);
        if (isRegistered(widget)) offerMouseEvents(widget, history, position, previousPosition, moved);
    }
    // The page may have changed while the widgets handled their events.
    handler = getPageHandler();
    if (handler) offerMouseEvents(*handler, history, position, previousPosition, moved);
}

void GUIPageHost::render() {
    std::shared_ptr<GUIPageHandler> handler = getPageHandler();
    if (handler) {
        handler->renderBackground();
        handler->renderBehindWidgets();
    }
    // Drawing registers and unregisters nothing, so unlike the update it
    // walks the map itself instead of a copy made every frame.
    for (auto entry = widgets.begin(); entry != widgets.end(); ++entry) {
        if (entry->second->isVisible()) entry->second->render();
    }
    // Uses the handler locked at the start; drawn last so it lies over the widgets.
    if (handler) handler->renderOverlay();
}

}  // namespace GUI
}  // namespace Project
