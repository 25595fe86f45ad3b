/*
 * Builds an indicator light at parse time. It looks up the object type's path array and loads its
 * first two entries as the off and on shape lists. It turns each list into a renderable placed at
 * the map position and back-object depth, then registers the LED with the world under a box
 * enclosing both. Registration as the map object's input comes last and happens whether or not the
 * looks were built.
 */
#include "signal/logic/SignalLED.h"

#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/ShapeListRenderable.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWRender {

namespace {

// Both looks come from this one helper, so they share position and depth and line up exactly.
std::shared_ptr<Render::ShapeListRenderable> makeLook(const Spatial::ShapeList& shapes, const Math::Vector2& position,
                                                      double depth) {
    auto look = std::make_shared<Render::ShapeListRenderable>();
    look->setPosition(position);
    look->loadShapeList(shapes);
    look->getRenderState().setDepth(depth);
    return look;
}

}  // namespace

SignalLED::SignalLED() {}

SignalLED::~SignalLED() {}

void SignalLED::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    const double depth = Setting::findSetting("render.backObjectDepth").getDouble();
    std::shared_ptr<const Resource::ResourcePathArray> names =
        Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, mapObject.getObjectType()->getMeta());
    std::shared_ptr<const Spatial::ShapeList> offShapes;
    std::shared_ptr<const Spatial::ShapeList> onShapes;
    // With fewer than two names both pointers stay empty, so the block below is skipped and the
    // LED draws nothing.
    if (names && names->size() >= 2) {
        offShapes = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, names->get(0));
        onShapes = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, names->get(1));
    }
    // The parsed object must itself be a Renderable for the world to draw it. Otherwise the cast
    // gives an empty pointer and registration is skipped.
    std::shared_ptr<Render::Renderable> self = std::dynamic_pointer_cast<Render::Renderable>(context.object);
    if (offShapes && onShapes && self && context.world) {
        const Math::Vector2 position = mapObject.getPosition();
        setOffRenderable(makeLook(*offShapes, position, depth));
        setOnRenderable(makeLook(*onShapes, position, depth));
        Spatial::AlignedBox2D bounds = Spatial::shapeListBounds(*offShapes);
        Spatial::AlignedBox2D onBounds = Spatial::shapeListBounds(*onShapes);
        // The box covers both looks, so the LED stays in bounds whichever look is showing, even
        // when the on shape is larger than the off shape.
        bounds.includeBounds(onBounds);
        context.world->addBoundedRenderable(self, true, Spatial::ShapeList(bounds, "bounds"), position);
    }
    // Runs in every case, after any registration with the world.
    SignalDisplay::parse(context);
}

}  // namespace TWRender
}  // namespace Project
