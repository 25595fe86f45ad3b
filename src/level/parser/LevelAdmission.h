#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}  // namespace Misc
namespace Map {
class MapObject;
}  // namespace Map

namespace TWMap {

// Decides, while a level is built, which of its map objects are built, by
// the limits of Map::LevelLimits that only the whole level shows:
// - every object lies within the level's allowed area, and every number it
//   holds (positions, sizes, vectors, shapes) lies within the physics range;
// - objects of one kind (a category: walls, props, fixtures, ...) do not
//   pile up: one whose place already holds maxStack of its kind
//   admitted is refused (maxStackedGates for energy gates,
//   maxStackedBelts for conveyor belts, which pile apart from the other
//   mechanisms, maxDrawnStack for what is only drawn: tiles, wall colours,
//   message screens);
// - props and spawn pipes beyond maxProps are refused;
// - conveyor belts beyond maxConveyorLength in all are refused;
// - lights beyond maxLights are refused;
// - an admitted object's texts longer than maxTextBytes are cut to that.
// An object is decided once, by its first kind; asked again it gets the
// same answer. What is refused or cut is counted by reason, and each reason
// is told once, with its count and the first object it refused or cut.
class LevelAdmission {
public:
    enum Reason {
        outsideArea = 0,
        numberOutOfRange,
        stacked,
        gatesStacked,
        beltsStacked,
        stackedDrawn,
        tooManyProps,
        tooMuchBelt,
        tooManyLights,
        textCut,
        reasonCount
    };

    // The categories under which props, spawn pipes and energy gates are
    // counted, and the type whose lines are conveyor belts.
    static const char* const propKind;
    static const char* const spawnPipeKind;
    static const char* const gateKind;
    static const char* const conveyorType;

    LevelAdmission(double mapWidth, double mapHeight);
    ~LevelAdmission();
    LevelAdmission(const LevelAdmission&) = delete;
    LevelAdmission& operator=(const LevelAdmission&) = delete;

    // Whether the object may be built. kind names the pile it counts in;
    // empty for objects that may stack freely (logic, markers). The kinds
    // "Tile", "WallColor" and "DisplayObject" pile as what is only drawn.
    bool admit(const Map::MapObject& object, const std::string& kind);

    std::uint32_t getRefusedCount(Reason reason) const { return refusals[reason].count; }
    // One line per reason that refused anything.
    void tell(Misc::FileProblemReport& report) const;

private:
    struct Refusals {
        Refusals() : count(0), firstId(0) {}
        std::uint32_t count;
        std::uint32_t firstId;
    };

    // The reason the object is refused for, or reasonCount when it may be
    // built.
    Reason judge(const Map::MapObject& object, const std::string& kind);
    bool isWithinArea(const Map::MapObject& object) const;
    // Files the object's place under its kind unless that place already
    // holds limit objects of the kind; false then. Places lose inset on
    // every side (drawnPlaceInset for what is only drawn).
    bool fileInPile(const Map::MapObject& object, const std::string& kind, std::uint32_t limit, double inset);
    // The length the object adds to the level's conveyor belts: 0 for
    // anything else.
    static double beltLengthOf(const Map::MapObject& object);
    // Cuts the admitted object's texts, its own and those of its lists, to
    // maxTextBytes; true when one was longer.
    static bool cutLongTexts(const Map::MapObject& object);
    void count(Reason reason, std::uint32_t id);

    Spatial::AlignedBox2D area;
    std::map<std::string, std::unique_ptr<b2DynamicTree>> piles;
    std::uint32_t props;
    std::uint32_t lights;
    double beltLength;
    std::unordered_map<std::uint32_t, bool> decided;
    Refusals refusals[reasonCount];
};

}  // namespace TWMap
}  // namespace Project
