#pragma once

// A headless level with the game's mechanism types and the resources they
// name (shape lists, sprites of the sizes the game's art has) made in
// memory, the mechanism factory registered as the game registers it, and
// test senders for their inputs.

#include <memory>
#include <string>

#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "object/ObjectFactories.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

class MechanismLevel : public HeadlessLevel {
public:
    explicit MechanismLevel(const std::string& profilePath = std::string(PROJECT_FIXTURE_DIR) +
                                                             "/headless/profile.mpf")
        : HeadlessLevel(profilePath) {
        set("physics.gravityAccel", -640.0);
        // Type data is kept for the whole run from the first level that
        // reads a type, so every test reads the same values.
        set("railObject.defaultSpeed", 128.0);
        set("railObject.maxSpeedFactor", 8.0);
        set("railObject.maxGlowRailSpeedFactor", 4.0);
        set("railObject.playSoundReadyDist", 4.0);
        set("railObject.numMultiSources", 2.0);
        set("railObject.minPolarityForceMassMult", 2.0);
        set("render.objectDepth", 50.0);
        set("render.bgObjectDepth2", 45.0);
        set("convBelt.defaultMoveSpeed", 96.0);
        set("convBelt.maxSpeedFactor", 8.0);
        set("convBelt.treadLength", 32.0);
        set("convBelt.friction", 1.0);
        set("convBelt.minAlpha", 0.5);
        set("convBelt.maxAlphaSpeed", 192.0);
        set("revolveObject.defaultSpeedDeg", 45.0);
        set("revolveObject.maxSpeedFactor", 8.0);
        addRail("object/mechanism/motorRail", 128, 256);
        addRail("object/mechanism/springRail", 96, 192);
        addRail("object/mechanism/dynamicMotorRail", 128, 256);
        auto arm = std::make_shared<Project::Spatial::ShapeList>("object/mechanism/revolvingArm");
        arm->addShape(Project::Spatial::AlignedBox2D(Project::Math::Vector2(-16, -8), Project::Math::Vector2(144, 8)),
                      "arm");
        arm->setEntryText(0, "fixtureDef: < density: 1 category: {mechanism} mask: {player prop} >");
        resources->getResourceMap(Project::Resource::shapeListType)->add(arm, true);
        addSprite("object/mechanism/motorRail", 64, 32);
        addSprite("object/mechanism/motorPlatform", 128, 16);
        addSprite("object/mechanism/convBeltTread", 32, 12);
        useLayerFactories(&Project::TWObject::registerObjectFactories, {"Mechanism"});
        setFactory("SignalComponent", LevelTest::makes<LevelTest::ScriptedSender>());
    }

    // A platform box of that width, 16 high, and a "Rail" entry (not solid)
    // from (0, 0) along +x.
    void addRail(const std::string& name, double platformWidth, double railLength) {
        auto list = std::make_shared<Project::Spatial::ShapeList>(name);
        list->addShape(Project::Spatial::AlignedBox2D(platformWidth, 16, Project::Math::Vector2()), "platform");
        list->setEntryText(0, "fixtureDef: < density: 1 friction: 0.9 category: {mechanism ground} mask: {player prop} >");
        list->addShape(Project::Spatial::LineSegment2D(Project::Math::Vector2(), Project::Math::Vector2(railLength, 0)),
                       "Rail");
        list->setEntrySolid(1, false);
        resources->getResourceMap(Project::Resource::shapeListType)->add(list, true);
    }

    void setSender(std::uint32_t id, bool on) { object<LevelTest::ScriptedSender>(id)->on = on; }
};
