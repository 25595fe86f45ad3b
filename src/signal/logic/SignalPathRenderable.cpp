#include "signal/logic/SignalPathRenderable.h"

#include <algorithm>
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
    return texture && renderer.bindTexture(*texture);
}

}  // namespace

SignalPathRenderable::SignalPathRenderable() {
    getRenderState().setDepth(Setting::findSetting("render.backObjectDepth").getDouble());
}

SignalPathRenderable::~SignalPathRenderable() {}

void SignalPathRenderable::layDots(const Spatial::SpatialObject2D& shape, double sep,
                                   Container::Vector<Math::Vector2>& dots) {
    dots.clear();
    const Spatial::VertexSequence* path = dynamic_cast<const Spatial::VertexSequence*>(&shape);
    if (!path || path->getEdgeCount() == 0) return;
    if (!(sep >= minDotSeparation)) sep = minDotSeparation;
    // need: the distance from pos, along the path, to the next dot.
    double need = 0.0;
    Math::Vector2 end;
    for (std::uint32_t i = 0; i < path->getEdgeCount() && dots.size() < maxDots; ++i) {
        const Spatial::LineSegment2D edge = path->getEdge(i);
        const Math::Vector2 start = edge.getStart();
        const double length = edge.getVector().length();
        // A zero-length edge has no direction; its dots (only ever one, at
        // its start) need none.
        const Math::Vector2 direction = length > 0.0 ? edge.getVector() / length : Math::Vector2(0, 0);
        double pos = 0.0;
        while (length - pos >= need && dots.size() < maxDots) {
            dots.pushBack(start + direction * (pos + need));
            pos += need;
            need = sep;
        }
        need -= length - pos;
        end = edge.getEnd();
    }
    if (dots.size() < maxDots && need < sep / 128.0) dots.pushBack(end);
}

void SignalPathRenderable::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    std::shared_ptr<const Resource::ResourcePathArray> names =
        Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, mapObject.getObjectType()->getMeta());
    if (!names || names->size() < 2) return;
    offSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, names->get(0));
    onSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, names->get(1));

    std::shared_ptr<const Spatial::SpatialObject2D> shape = mapObject.getShape();
    const Spatial::VertexSequence* path = dynamic_cast<const Spatial::VertexSequence*>(shape.get());
    if (!path || path->getEdgeCount() == 0) return;
    layDots(*shape, Setting::findSetting("signalPath.dotSep").getDouble(), dots);

    Spatial::AlignedBox2D bounds(*shape);
    if (offSprite && onSprite) {
        bounds.growBy(2.0 * std::max(offSprite->getWidth(), offSprite->getHeight()),
                      2.0 * std::max(onSprite->getWidth(), onSprite->getHeight()));
    }
    std::shared_ptr<Render::Renderable> self = std::dynamic_pointer_cast<Render::Renderable>(context.object);
    if (self && context.world) {
        context.world->addBoundedRenderable(self, true, Spatial::ShapeList(bounds, "bounds"), Math::Vector2(0, 0));
    }
    SignalDisplay::parse(context);
}

bool SignalPathRenderable::hasLinksToResolve() const { return true; }

void SignalPathRenderable::resolveLinks(TWMap::ParseContext& context) {
    controller.reset();
    if (getSenderCount() != 1) return;
    Iterator::Iterator<std::weak_ptr<TWSignal::SignalSender>> senders = getSenders();
    controller = std::dynamic_pointer_cast<SignalPathController>(senders.next().lock());
}

bool SignalPathRenderable::isDotLit(std::uint32_t index) const {
    if (index >= dots.size()) return false;
    std::shared_ptr<SignalPathController> source = controller.lock();
    if (source && source->hasPathState()) return source->isPathDotOn(index, dots.size());
    return isSignalOn();
}

void SignalPathRenderable::render(Render::RenderingInterface& renderer) {
    const std::uint32_t count = dots.size();
    std::shared_ptr<SignalPathController> source = controller.lock();
    if (source && source->hasPathState()) {
        // Lit and unlit dots come in runs: the texture is bound again only
        // where the run changes, which costs the driver far more than a dot.
        const Texture::Sprite* bound = nullptr;
        bool bindable = false;
        for (std::uint32_t i = 0; i < count; ++i) {
            const Texture::Sprite* sprite = source->isPathDotOn(i, count) ? onSprite.get() : offSprite.get();
            if (i == 0 || sprite != bound) {
                bound = sprite;
                bindable = bindSprite(renderer, sprite);
            }
            if (bindable) Texture::drawSpriteQuad(*sprite, dots.get(i));
        }
        return;
    }
    const Texture::Sprite* sprite = isSignalOn() ? onSprite.get() : offSprite.get();
    if (!bindSprite(renderer, sprite)) return;
    for (std::uint32_t i = 0; i < count; ++i) Texture::drawSpriteQuad(*sprite, dots.get(i));
}

}  // namespace TWRender
}  // namespace Project
