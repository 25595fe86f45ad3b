/*
 * Draws a fixed switch as a layered sprite list. Parse builds the renderable with a base layer and
 * a symbol layer showing the parsed state, addedToWorld registers it with bounds taken from the
 * on-state sprites, and onSwitched swaps both layers' sprites from the switch sprite tables
 * whenever the state changes. The layers are kept as shared pointers so their sprites can be
 * replaced in place.
 */
#include "signal/switch/BaseSymbolRenderedSwitch.h"

#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/LayeredSpriteRenderableList.h"
#include "graphics/texture/Sprite.h"
#include "signal/switch/SwitchSpriteTables.h"

namespace Project {
namespace TWObject {

namespace {

std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> makeLayer(
    const std::shared_ptr<const Texture::Sprite>& sprite) {
    auto layer = std::make_shared<Render::LayeredSpriteRenderable::SpriteLayer>();
    layer->sprite = sprite;
    return layer;
}

}  // namespace

BaseSymbolRenderedSwitch::BaseSymbolRenderedSwitch() {}

BaseSymbolRenderedSwitch::~BaseSymbolRenderedSwitch() {}

double BaseSymbolRenderedSwitch::getRenderDepth() const {
    return Setting::findSetting("render.objectDepth").getDouble();
}

void BaseSymbolRenderedSwitch::parse(TWMap::ParseContext& context) {
    // The switch's own parse runs first, since the layers read its position, state and type.
    SwitchWorldObject::parse(context);
    renderable = std::make_shared<Render::LayeredSpriteRenderableList>();
    renderable->setPosition(getPosition());
    renderable->getRenderState().setDepth(getRenderDepth());
    baseLayer = makeLayer(getSwitchBaseSprite(getBaseSpriteKind(), isOn()));
    symbolLayer = makeLayer(getSwitchSymbolSprite(getSymbolSpriteKind(), getSwitchType(), isOn()));
    // The base goes to the front of the list and the symbol to the back.
    renderable->getLayerList().pushFront(baseLayer);
    renderable->getLayerList().pushBack(symbolLayer);
}

void BaseSymbolRenderedSwitch::addedToWorld(World::GameWorld& world) {
    // The bounds use the on-state sprites whatever the current state, and they are taken once
    // here: switching never updates them.
    const std::shared_ptr<const Texture::Sprite> base = getSwitchBaseSprite(getBaseSpriteKind(), true);
    const std::shared_ptr<const Texture::Sprite> symbol =
        getSwitchSymbolSprite(getSymbolSpriteKind(), getSwitchType(), true);
    // When parse has not built the renderable, or either sprite is missing, nothing is drawn, but
    // the switch's own addedToWorld still runs.
    if (renderable && base && symbol) {
        Spatial::AlignedBox2D bounds = baseLayer->instance.getBounds(*base, getPosition());
        const Spatial::AlignedBox2D symbolBounds = symbolLayer->instance.getBounds(*symbol, getPosition());
        bounds.includeBounds(symbolBounds);
        // The registered shape is a single box covering both sprites at the switch's position.
        world.addBoundedRenderable(renderable, false, Spatial::ShapeList(bounds, "bounds"), Math::Vector2());
    }
    SwitchWorldObject::addedToWorld(world);
}

void BaseSymbolRenderedSwitch::onSwitched() {
    // Each layer is tested separately because onSwitched may run before parse has built them.
    if (baseLayer) baseLayer->sprite = getSwitchBaseSprite(getBaseSpriteKind(), isOn());
    if (symbolLayer) symbolLayer->sprite = getSwitchSymbolSprite(getSymbolSpriteKind(), getSwitchType(), isOn());
}

std::shared_ptr<const Texture::Sprite> BaseSymbolRenderedSwitch::getBaseLayerSprite() const {
    // Before parse, both getters return an empty pointer.
    return baseLayer ? baseLayer->sprite : std::shared_ptr<const Texture::Sprite>();
}

std::shared_ptr<const Texture::Sprite> BaseSymbolRenderedSwitch::getSymbolLayerSprite() const {
    return symbolLayer ? symbolLayer->sprite : std::shared_ptr<const Texture::Sprite>();
}

}  // namespace TWObject
}  // namespace Project
