/*
 * Draws a signal path as dots spaced evenly along a polyline. Parse plans the dots once as
 * stretches: one per edge that holds a dot, each storing its start, direction, the distance to its
 * first dot and its range of dot indices, plus an optional dot at the path's end. Render, layDots
 * and hasDotWithin replay that walk through walkStretch, so dot indices always match the plan's
 * count. A dot's sprite comes from the single sender when it is a path controller with path state,
 * and otherwise from the path's own input.
 */
#include "signal/logic/SignalPathRenderable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/signal/SignalSender.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/VertexSequence.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"
#include "signal/logic/SignalPathController.h"

namespace Project {
namespace TWRender {

namespace {

// Binds the sprite's texture for the quads that follow; false without one.
bool bindSprite(Render::RenderingInterface& renderer, const Texture::Sprite* sprite) {
    if (!sprite) return false;
    std::shared_ptr<Texture::TextureObject> texture = sprite->getTexture();
    // A failed bind is reported as false, and the caller then skips drawing with this sprite.
    return texture && renderer.bindTexture(*texture);
}

}  // namespace

SignalPathRenderable::SignalPathRenderable() {
    getRenderState().setDepth(Setting::findSetting("render.backObjectDepth").getDouble());
}

SignalPathRenderable::~SignalPathRenderable() {}

void SignalPathRenderable::planDots(const Spatial::SpatialObject2D& shape, double sep, DotPlan& plan) {
    // Reset first, so a non-path shape, or a path without edges, leaves an empty plan with zero
    // dots.
    plan = DotPlan();
    const Spatial::VertexSequence* path = dynamic_cast<const Spatial::VertexSequence*>(&shape);
    if (!path || path->getEdgeCount() == 0) return;
    // The negated comparison also catches NaN, so a zero, negative or NaN spacing becomes the
    // minimum.
    if (!(sep >= minDotSeparation)) sep = minDotSeparation;
    plan.sep = sep;
    // need: the distance from pos, along the path, to the next dot.
    double need = 0.0;
    Math::Vector2 end;
    // maxDots caps the total over all edges; edges past the cap are never walked.
    for (std::uint32_t i = 0; i < path->getEdgeCount() && plan.count < maxDots; ++i) {
        const Spatial::LineSegment2D edge = path->getEdge(i);
        Stretch stretch;
        stretch.start = edge.getStart();
        stretch.length = edge.getVector().length();
        // A zero-length edge has no direction; its dots (only ever one, at
        // its start) need none.
        stretch.direction = stretch.length > 0.0 ? edge.getVector() / stretch.length : Math::Vector2(0, 0);
        // Stored so walkStretch can start this edge with the distance left over from the previous
        // edge.
        stretch.need = need;
        stretch.first = plan.count;
        stretch.count = 0;
        double pos = 0.0;
        // For example, with sep 10 and edges of length 25 and 12: the first edge gets dots at 0,
        // 10 and 20, leaving need 5. The second edge gets a dot at 5 and leaves need 3, so there
        // are four dots and no end dot.
        while (stretch.length - pos >= need && plan.count < maxDots) {
            ++stretch.count;
            ++plan.count;
            pos += need;
            need = sep;
        }
        // Carries the distance still owed into the next edge, so spacing stays even across
        // corners.
        need -= stretch.length - pos;
        end = edge.getEnd();
        if (stretch.count > 0) plan.stretches.pushBack(stretch);
    }
    // Adds a dot at the very end when the next dot falls short of the end by less than a 128th of
    // a separation. A single edge of 19.99 with sep 10 gets dots at 0, 10 and the end; an edge of
    // exactly 20 already has a dot at 20.
    if (plan.count < maxDots && need < sep / 128.0) {
        plan.hasEnd = true;
        plan.end = end;
        ++plan.count;
    }
}

// The same steps as the plan's walk, so that each dot lies exactly where the
// plan counted it.
template <class DotFunction>
void SignalPathRenderable::walkStretch(const Stretch& stretch, double sep, DotFunction dot) {
    double need = stretch.need;
    double pos = 0.0;
    for (std::uint32_t k = 0; k < stretch.count; ++k) {
        dot(stretch.first + k, stretch.start + stretch.direction * (pos + need));
        pos += need;
        need = sep;
    }
}

void SignalPathRenderable::layDots(const Spatial::SpatialObject2D& shape, double sep,
                                   Container::Vector<Math::Vector2>& dots) {
    // Cleared so the output holds only this shape's dots.
    dots.clear();
    DotPlan laid;
    planDots(shape, sep, laid);
    for (std::uint32_t i = 0; i < laid.stretches.size(); ++i) {
        walkStretch(laid.stretches.get(i), laid.sep,
                    [&dots](std::uint32_t, const Math::Vector2& at) { dots.pushBack(at); });
    }
    if (laid.hasEnd) dots.pushBack(laid.end);
}

void SignalPathRenderable::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    std::shared_ptr<const Resource::ResourcePathArray> names =
        Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, mapObject.getObjectType()->getMeta());
    // Without two sprite names, parse returns before planning, registering with the world or the
    // display parse, so the path has no dots and is not its map object's input.
    if (!names || names->size() < 2) return;
    offSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, names->get(0));
    onSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, names->get(1));

    std::shared_ptr<const Spatial::SpatialObject2D> shape = mapObject.getShape();
    const Spatial::VertexSequence* path = dynamic_cast<const Spatial::VertexSequence*>(shape.get());
    // A shape that is not a path with edges also returns here, after the sprites are set but
    // before any registration.
    if (!path || path->getEdgeCount() == 0) return;
    planDots(*shape, Setting::findSetting("signalPath.dotSep").getDouble(), plan);

    Spatial::AlignedBox2D bounds(*shape);
    if (offSprite && onSprite) {
        // Grown only when both sprites exist, by twice the larger side of each sprite.
        bounds.growBy(2.0 * std::max(offSprite->getWidth(), offSprite->getHeight()),
                      2.0 * std::max(onSprite->getWidth(), onSprite->getHeight()));
    }
    std::shared_ptr<Render::Renderable> self = std::dynamic_pointer_cast<Render::Renderable>(context.object);
    if (self && context.world) {
        // The box comes from the shape's own coordinates, so it is registered with a zero
        // position.
        context.world->addBoundedRenderable(self, true, Spatial::ShapeList(bounds, "bounds"), Math::Vector2(0, 0));
    }
    SignalDisplay::parse(context);
}

bool SignalPathRenderable::hasLinksToResolve() const { return true; }

void SignalPathRenderable::resolveLinks(TWMap::ParseContext& context) {
    // Cleared first, so a path rewired to several senders drops its old controller.
    controller.reset();
    if (getSenderCount() != 1) return;
    Iterator::Iterator<std::weak_ptr<TWSignal::SignalSender>> senders = getSenders();
    controller = std::dynamic_pointer_cast<SignalPathController>(senders.next().lock());
}

bool SignalPathRenderable::isDotLit(std::uint32_t index) const {
    // A controller is asked with the plan's full count, end dot included, so a delay spreads its
    // line over every drawn dot.
    if (index >= plan.count) return false;
    std::shared_ptr<SignalPathController> source = controller.lock();
    // A controller without path state, such as a NOT gate whose controller is gone, hands the dots
    // back to the path's own input.
    if (source && source->hasPathState()) return source->isPathDotOn(index, plan.count);
    return isSignalOn();
}

void SignalPathRenderable::render(Render::RenderingInterface& renderer) {
    const std::uint32_t count = plan.count;
    if (count == 0) return;
    // Dots whose sprite may reach into the view: those within the sprites'
    // size of it.
    double minX = -HUGE_VAL, minY = -HUGE_VAL, maxX = HUGE_VAL, maxY = HUGE_VAL;
    if (const Spatial::SpatialObject2D* view = renderer.getViewRegion()) {
        double reach = 0.0;
        // The reach is the larger side of either sprite, so a dot just outside the view whose
        // sprite overlaps it is still drawn.
        for (const Texture::Sprite* sprite : {offSprite.get(), onSprite.get()}) {
            if (sprite) reach = std::max(reach, std::max(sprite->getWidth(), sprite->getHeight()));
        }
        minX = view->getMinX() - reach;
        minY = view->getMinY() - reach;
        maxX = view->getMaxX() + reach;
        maxY = view->getMaxY() + reach;
    }
    auto inView = [&](const Math::Vector2& at) {
        return at.x() >= minX && at.x() <= maxX && at.y() >= minY && at.y() <= maxY;
    };

    std::shared_ptr<SignalPathController> source = controller.lock();
    // Decided once per frame, not for each dot.
    const bool dotByDot = source && source->hasPathState();
    // Lit and unlit dots come in runs: the texture is bound again only
    // where the run changes, which costs the driver far more than a dot.
    const Texture::Sprite* bound = nullptr;
    bool bindable = false;
    // On a uniform path every dot uses one sprite, bound once. If it cannot be bound, nothing is
    // drawn.
    if (!dotByDot) {
        bound = isSignalOn() ? onSprite.get() : offSprite.get();
        bindable = bindSprite(renderer, bound);
        if (!bindable) return;
    }
    auto drawDot = [&](std::uint32_t i, const Math::Vector2& at) {
        if (!inView(at)) return;
        if (dotByDot) {
            const Texture::Sprite* sprite = source->isPathDotOn(i, count) ? onSprite.get() : offSprite.get();
            // The first drawn dot always binds. After that only a switch between lit and unlit
            // binds again, so dots on, on, off, on bind three times.
            if (!bound || sprite != bound) {
                bound = sprite;
                bindable = bindSprite(renderer, sprite);
            }
        }
        // After a failed bind, dots are skipped until a later sprite change binds successfully.
        if (bindable) Texture::drawSpriteQuad(*bound, at);
    };
    const Math::Vector2 min(minX, minY), max(maxX, maxY);
    for (std::uint32_t s = 0; s < plan.stretches.size(); ++s) {
        const Stretch& stretch = plan.stretches.get(s);
        // Stretches whose edge box misses the widened view are skipped without walking their dots.
        if (reaches(stretch, min, max)) walkStretch(stretch, plan.sep, drawDot);
    }
    // The end dot is last in index order, count - 1.
    if (plan.hasEnd) drawDot(count - 1, plan.end);
}

bool SignalPathRenderable::reaches(const Stretch& stretch, const Math::Vector2& min, const Math::Vector2& max) {
    // Compares the stretch's bounding box with the region. A diagonal stretch may pass without any
    // dot inside, but no stretch that has a dot inside can fail.
    const Math::Vector2 far = stretch.start + stretch.direction * stretch.length;
    return std::max(stretch.start.x(), far.x()) >= min.x() && std::min(stretch.start.x(), far.x()) <= max.x() &&
           std::max(stretch.start.y(), far.y()) >= min.y() && std::min(stretch.start.y(), far.y()) <= max.y();
}

// Tests the same dot positions that render draws.
bool SignalPathRenderable::hasDotWithin(const Spatial::AlignedBox2D& box) const {
    bool found = false;
    auto look = [&](std::uint32_t, const Math::Vector2& at) {
        if (box.containsPoint(at)) found = true;
    };
    const Math::Vector2 min(box.getMinX(), box.getMinY()), max(box.getMaxX(), box.getMaxY());
    // The search stops after the stretch in which a dot is found; that stretch's remaining dots
    // are still walked, since the callback cannot end the walk.
    for (std::uint32_t s = 0; s < plan.stretches.size() && !found; ++s) {
        const Stretch& stretch = plan.stretches.get(s);
        if (reaches(stretch, min, max)) walkStretch(stretch, plan.sep, look);
    }
    if (!found && plan.hasEnd) look(plan.count - 1, plan.end);
    return found;
}

}  // namespace TWRender
}  // namespace Project
