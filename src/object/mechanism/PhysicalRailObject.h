#pragma once

#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/PhysicsParent.h"
#include "object/mechanism/Mechanism.h"
#include "object/mechanism/RailObject.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Map {
class MapObject;
}  // namespace Map

namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render

namespace Resource {
class ResourcePathMap;
}  // namespace Resource

namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWRender {
class RailRenderable;
}  // namespace TWRender

namespace TWObject {

// A rail object whose platform is a physics body: what motor, spring and
// dynamic rails share. It reads its type's data once per type name from
// the type's "meta:" table (shape list, sound map, whether the track is
// drawn, default speed, depth setting), draws the platform sprite on the
// body and the track with a rail renderable, and plays the "start" and
// "finish" sounds when the platform arrives at an end after having been at
// least "railObject.playSoundReadyDist" away from both. The subclass makes
// the body and takes the rail from the shape list or a link.
class PhysicalRailObject : public RailObject, public Physics::PhysicsParent, public Mechanism {
public:
    struct MapObjectTypeData {
        MapObjectTypeData();
        std::shared_ptr<const Spatial::ShapeList> shapeList;
        std::shared_ptr<const Resource::ResourcePathMap> soundMap;
        bool renderRail;
        double defaultSpeed;
        std::string depthSetting;
    };

    PhysicalRailObject();
    ~PhysicalRailObject() override;

    // Position, rotation and sprite from the map object, a rail of no
    // length at the position, the type data and the map object's own
    // choices, then the receiver registration.
    void parse(TWMap::ParseContext& context) override;
    // The platform sprite, then the track.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    // The end sounds.
    void updatePhase4(World::PhaseContext& context) override;
    bool inPhase6() const override { return true; }
    void updatePhase6(World::PhaseContext& context) override;

    virtual void setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list);
    // The sprite drawn along the rail; none here.
    virtual std::shared_ptr<const Texture::Sprite> getRailSprite() const;
    // How far the body is along the rail from its start, not clamped.
    virtual double getRailPosition() const;
    virtual void loadMapObject(const Map::MapObject& mapObject);
    virtual void applyTypeData(const Map::MapObject& mapObject, const MapObjectTypeData& data);
    virtual void createBodyRenderable(World::GameWorld& world);
    virtual void createRailRenderable(World::GameWorld& world);

    bool isAtStart() const;
    bool isAtFinish() const;
    // 0 the start sound, 1 the finish sound; played at the body.
    virtual void playSound(int index);
    void loadEndSounds(const Resource::ResourcePathMap& soundMap);
    void setRenderRail(bool value) { renderRail = value; }
    bool isRenderRail() const { return renderRail; }
    void syncBodyRenderable();

    const std::shared_ptr<Physics::PhysicsBody>& getPlatformBody() const { return body; }
    const std::shared_ptr<const Spatial::ShapeList>& getShapeList() const { return shapeList; }
    const std::shared_ptr<TWRender::RailRenderable>& getRailRenderable() const { return railRenderable; }
    const std::shared_ptr<Render::PhysicsBodySpriteRenderable>& getBodyRenderable() const { return bodyRenderable; }
    const Math::Vector2& getMapPosition() const { return position; }
    const Math::Angle& getMapRotation() const { return rotation; }
    double getDepth() const { return depth; }
    bool hasEndSound(int index) const;

    // The cached data of a type name; null before the first object of that
    // type was parsed.
    static const MapObjectTypeData* findTypeData(const std::string& typeName);
    // The speed factor at which the track glows fully, read now.
    double getMaxGlowRailSpeedFactor() const;
    // The track's glow (the alpha of its glow factor) for the speed factor;
    // nothing without a track.
    void setRailGlow(double speedFactor);
    // For a map object of exactly the type customTypeName with a "ShapeList"
    // property: the shape list of that name, or an empty list when there is
    // none of that name. Empty for any other map object.
    static std::shared_ptr<const Spatial::ShapeList> findCustomShapeList(const Map::MapObject& mapObject,
                                                                         const std::string& customTypeName);
    // The shape of the map object that the map object's "Rail" link names;
    // empty without such a link or object.
    static std::shared_ptr<const Spatial::SpatialObject2D> findLinkedRail(const TWMap::ParseContext& context);

protected:
    // Stores the body and registers it as this object's.
    void setPlatformBody(const std::shared_ptr<Physics::PhysicsBody>& platform);

    std::shared_ptr<const Spatial::ShapeList> shapeList;
    std::shared_ptr<const Texture::Sprite> sprite;
    Math::Angle rotation;
    Math::Vector2 position;
    double depth;

private:
    Audio::AudioSourcePool soundPool;
    std::shared_ptr<const Audio::Sound> endSounds[2];
    bool soundReady;
    // Read at every use, so that a settings reload acts at once.
    Setting::SettingHandle playSoundReadyDist;
    Setting::SettingHandle maxGlowRailSpeedFactor;
    std::shared_ptr<Physics::PhysicsBody> body;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> bodyRenderable;
    std::shared_ptr<TWRender::RailRenderable> railRenderable;
};

// The rail's glow for a speed factor: factor / maxFactor clamped to [0, 1];
// a maximum that is not positive gives full glow to any positive factor and
// none otherwise, rather than a number that is none.
float railGlowAlpha(double speedFactor, double maxFactor);

}  // namespace TWObject
}  // namespace Project
