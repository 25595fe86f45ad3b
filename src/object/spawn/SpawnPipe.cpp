/*
 * Builds the spawn pipe and its bombs. parse picks the bomb type, records the position and angle,
 * registers the pipe as a signal receiver under its map id, and layers the pipe sprite and bomb
 * symbol. addedToWorld makes the static body and moves the spawn point to the "spawnOrigin" shape.
 * Each phase 4 checks isEnabled, makes a bomb through createSpawnedBomb when lastBomb has expired,
 * and sets the glow alpha. The pipe holds its bomb only weakly, so the bomb lives as long as the
 * world keeps it.
 */
#include "object/spawn/SpawnPipe.h"

#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "graphics/render/LayeredSpriteRenderableList.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/ImpactBomb.h"

namespace Project {
namespace TWObject {

namespace {

// Only the two known bomb types have symbol sprites.
const char* bombSymbolName(int bombType) {
    switch (bombType) {
        case SpawnPipe::FuseBombType:
            return "object/spawnPipe/fuseBombSymbol";
        case SpawnPipe::ImpactBombType:
            return "object/spawnPipe/impactBombSymbol";
        default:
            return "";
    }
}

// Makes one layer with the sprite placed by the transform; a null sprite still yields a layer.
std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> makeLayer(
    const std::shared_ptr<const Texture::Sprite>& sprite, const Math::Transform2D& placement) {
    auto layer = std::make_shared<Render::LayeredSpriteRenderable::SpriteLayer>();
    layer->sprite = sprite;
    layer->instance.setTransform(placement);
    return layer;
}

}  // namespace

// Sets only the stored position and angle; the bomb gets its body when a world adds it.
std::shared_ptr<HoldableObject> createSpawnedBomb(int bombType, const Math::Vector2& position,
                                                 const Math::Angle& angle) {
    std::shared_ptr<HoldableObject> bomb;
    if (bombType == SpawnPipe::FuseBombType) {
        bomb = std::make_shared<FuseBomb>();
    } else if (bombType == SpawnPipe::ImpactBombType) {
        bomb = std::make_shared<ImpactBomb>();
    } else {
        // Any other type yields null, and updatePhase4 then adds nothing.
        return nullptr;
    }
    bomb->setStoredPosition(position);
    bomb->setStoredAngle(angle);
    return bomb;
}

SpawnPipe::SpawnPipe() : bombType(FuseBombType), position(), angle(), spawnPoint() {}

SpawnPipe::~SpawnPipe() {}

void SpawnPipe::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    // Only this exact type name switches to impact bombs; a missing type or any other name keeps
    // FuseBombType from the constructor.
    if (type && type->getName() == "ImpactBombSpawnPipe") bombType = ImpactBombType;
    position = mapObject.getPosition();
    angle = mapObject.getRotation();
    // Where the bombs appear until the body says otherwise.
    spawnPoint = position;
    // Registered only when the parsed object is a SignalReceiver and a signal parser is present.
    std::shared_ptr<TWSignal::SignalReceiver> self = std::dynamic_pointer_cast<TWSignal::SignalReceiver>(context.object);
    if (self && context.signalParser) context.signalParser->addReceiver(mapObject.getId(), self, std::string());

    renderable = std::make_shared<Render::LayeredSpriteRenderableList>();
    renderable->setPosition(position);
    renderable->getRenderState().setDepth(Setting::findSetting("render.frontObjectDepth").getDouble());
    // The rotation goes into each layer's transform, while the renderable itself gets only the
    // position.
    Math::Transform2D turn;
    turn.setRotation(angle);
    auto pipeSprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, mapObject.getSpriteName());
    std::shared_ptr<Render::LayeredSpriteRenderable::SpriteLayer> pipeLayer = makeLayer(pipeSprite, turn);
    renderable->getLayerList().pushBack(pipeLayer);
    // Without a pipe sprite there is no "symbolOrigin" anchor to read, so the symbol layer is left
    // out.
    if (!pipeSprite) return;
    Math::Transform2D symbolPlacement = turn;
    // The anchor is mapped through the pipe layer's rotated transform, so the symbol stays on the
    // anchor at any pipe angle.
    symbolPlacement.setTranslation(
        pipeLayer->instance.mapSpritePoint(*pipeSprite, pipeSprite->getAnchor("symbolOrigin"), Math::Vector2()));
    renderable->getLayerList().pushBack(makeLayer(
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, bombSymbolName(bombType)), symbolPlacement));
}

void SpawnPipe::addedToWorld(World::GameWorld& world) {
    Physics::BodyDef def;
    // Static, so the pipe never moves, and it uses the angle that the layers were turned by.
    def.setType(b2_staticBody).setPosition(position).setAngle(angle);
    std::shared_ptr<Physics::PhysicsBody> body = world.getPhysicsWorld().createBody(def);
    auto shapes = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, "object/spawnPipe/collision");
    if (body && shapes) {
        body->addShapeList(*shapes);
        for (std::uint32_t i = 0; i < shapes->getEntryCount(); ++i) {
            const Spatial::ShapeList::ShapeListShape& entry = shapes->getEntry(i);
            const Spatial::SpatialObject2D* shape = shapes->getShape(i);
            // Matches by the entry's shape name; if several match, the last one wins. The centre
            // is in body space and becomes a world point.
            if (shape && entry.shape && entry.shape->getName() == "spawnOrigin") {
                spawnPoint = body->getWorldPoint(shape->getCenter());
            }
        }
    }
    // Without a body, spawnPoint keeps the parse position.
    if (body) addBody(body);
    if (renderable) world.addRenderable(std::weak_ptr<Render::Renderable>(renderable), false);
}

bool SpawnPipe::isEnabled() const { return !hasSenders() || isSignalOn(); }

void SpawnPipe::updatePhase4(World::PhaseContext&) {
    // The glow stays at 0.25 while disabled and rises to 1 when enabled.
    float glow = 0.25f;
    if (isEnabled()) {
        // An expired pointer covers both a bomb never made and one destroyed. A bomb carried away
        // stays alive, so no new one is made.
        if (lastBomb.expired()) {
            std::shared_ptr<HoldableObject> bomb = createSpawnedBomb(bombType, spawnPoint, angle);
            World::GameWorld* world = World::GameWorld::getInstance();
            if (bomb && world) {
                // Recorded only when the bomb is really added; otherwise the next phase 4 tries
                // again.
                lastBomb = bomb;
                world->addObject(bomb, true);
            }
        }
        glow = 1.0f;
    }
    if (!renderable) return;
    OpenGL::ColorPack& colors = renderable->getRenderState().getColorPack();
    // Keeps the colour's other channels and changes only its alpha.
    OpenGL::Color glowColor = colors.getGlowFactor();
    glowColor.setAlpha(glow);
    colors.setColor(OpenGL::ColorPack::glowFactorIndex, glowColor);
}

}  // namespace TWObject
}  // namespace Project
