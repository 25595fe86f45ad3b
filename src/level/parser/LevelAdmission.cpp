/*
 * Decides which map objects of a level get built, using checks that need the whole level: the
 * allowed area, the physics range of every number, overlap piles per kind, and running totals of
 * props, lights and conveyor length. admit caches each verdict by object id, so piles and totals
 * change only on the first call for an object. judge runs its checks in a fixed order and raises
 * the totals only after every check has passed. Refusals are tallied per reason along with the
 * first offending id, and tell turns each nonzero tally into one report line.
 */
#include "level/parser/LevelAdmission.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/Transform2DProperty.h"
#include "foundation/property/Vector2Property.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "level/map/LevelLimits.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"

namespace Project {
namespace TWMap {

namespace {

using Map::LevelLimits;

bool isInRange(double value) { return Physics::isWithinPhysicsRange(value); }

bool isInRange(const Math::Vector2& value) { return Physics::isWithinPhysicsRange(value); }

// A shape counts as in range when both corners of its bounding box do.
bool isInRange(const Spatial::SpatialObject2D& shape) {
    return isInRange(Math::Vector2(shape.getMinX(), shape.getMinY())) &&
           isInRange(Math::Vector2(shape.getMaxX(), shape.getMaxY()));
}

// Translation, local scale and global scale must all pass; rotation is not looked at here.
bool isInRange(const Math::Transform2D& transform) {
    return isInRange(transform.getTranslation()) && isInRange(transform.getScale()) &&
           isInRange(transform.getGlobalScale());
}

// A property's numbers, and those of the items of a list of them, that
// positions, sizes and speeds are made of.
bool isInRange(const Property::Property& property) {
    // Each recognised class is checked through its value; a shape property with no shape passes,
    // and any other property class passes as well.
    if (const auto* number = dynamic_cast<const Property::DoubleProperty*>(&property)) {
        return isInRange(number->getValue());
    }
    if (const auto* vector = dynamic_cast<const Property::Vector2Property*>(&property)) {
        return isInRange(vector->getValue());
    }
    if (const auto* transform = dynamic_cast<const Property::Transform2DProperty*>(&property)) {
        return isInRange(transform->getValue());
    }
    if (const auto* shape = dynamic_cast<const Property::SpatialObjectProperty*>(&property)) {
        return !shape->getShape() || isInRange(*shape->getShape());
    }
    // Lists are checked recursively, so nested lists are covered; empty items are skipped, and the
    // first failing item ends the scan.
    if (const auto* list = dynamic_cast<const Property::PropertyList*>(&property)) {
        for (std::uint32_t i = 0; i < list->count(); ++i) {
            const std::shared_ptr<Property::Property> item = list->getItem(i);
            if (item && !isInRange(*item)) return false;
        }
    }
    return true;
}

// The object's place for the stack count: its shape's bounds, at least a
// tile wide and high about their centre, less inset on every side.
b2AABB placeOf(const Spatial::SpatialObject2D& shape, double inset) {
    // Example: with a side of 1 and an inset of 0.1, a 0.2 by 3 shape centred at (5, 5) gets half
    // sizes 0.4 and 1.4, giving a box from (4.6, 3.6) to (5.4, 6.4).
    const double side = LevelLimits::stackPlaceSide;
    const double halfWidth = std::max(shape.getMaxX() - shape.getMinX(), side) / 2.0 - inset;
    const double halfHeight = std::max(shape.getMaxY() - shape.getMinY(), side) / 2.0 - inset;
    const Math::Vector2 centre((shape.getMinX() + shape.getMaxX()) / 2.0, (shape.getMinY() + shape.getMaxY()) / 2.0);
    b2AABB box;
    // Box2D trees store floats, so the bounds are narrowed here.
    box.lowerBound.Set(static_cast<float>(centre.x() - halfWidth), static_cast<float>(centre.y() - halfHeight));
    box.upperBound.Set(static_cast<float>(centre.x() + halfWidth), static_cast<float>(centre.y() + halfHeight));
    return box;
}

// Counts the places a box query meets, stopping once the limit is reached.
class PileCount {
public:
    explicit PileCount(std::uint32_t limit) : limit(limit), count(0) {}
    // Returning false stops the Box2D query. Example: with a limit of 2, the second overlap stops
    // the query and isFull then reports true.
    bool QueryCallback(int32) { return ++count < limit; }
    bool isFull() const { return count >= limit; }

private:
    std::uint32_t limit;
    std::uint32_t count;
};

// The kinds that are only drawn, and the types whose objects bring a light.
const char* const drawnKinds[] = {"Tile", "WallColor", "DisplayObject"};
const char* const lightTypes[] = {"LightSourceFixture", "BasicTorch", "ReceiverTorch"};

bool isDrawnKind(const std::string& kind) {
    for (const char* drawn : drawnKinds) {
        if (kind == drawn) return true;
    }
    return false;
}

// An object without a type brings no light; otherwise its type is asked about each light type name
// in turn.
bool bringsLight(const Map::MapObject& object) {
    const std::shared_ptr<Map::ObjectType>& type = object.getObjectType();
    if (!type) return false;
    for (const char* light : lightTypes) {
        if (type->isKindOf(light)) return true;
    }
    return false;
}

// Cuts the text to at most maxTextBytes, before a whole character of UTF-8
// (which takes at most four bytes); false when it was short enough.
bool cutText(Property::StringProperty& text) {
    // value[end] exists because the size exceeds maxTextBytes. The loop steps back over at most
    // three continuation bytes (10xxxxxx). Example: with a limit of 10 and a three-byte character
    // in bytes 9 to 11, byte 10 is a continuation byte, so end moves to 9, a lead byte, and bytes
    // 0 to 8 are kept.
    const std::string& value = text.getValue();
    if (value.size() <= LevelLimits::maxTextBytes) return false;
    std::size_t end = LevelLimits::maxTextBytes;
    while (end > LevelLimits::maxTextBytes - 3 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    text.setValue(value.substr(0, end));
    return true;
}

bool cutTexts(Property::Property& property) {
    // A string is cut directly. Lists are walked recursively, and every item is visited even after
    // one was cut, so the result tells whether any text changed.
    if (auto* text = dynamic_cast<Property::StringProperty*>(&property)) return cutText(*text);
    bool cut = false;
    if (auto* list = dynamic_cast<Property::PropertyList*>(&property)) {
        for (std::uint32_t i = 0; i < list->count(); ++i) {
            const std::shared_ptr<Property::Property> item = list->getItem(i);
            if (item && cutTexts(*item)) cut = true;
        }
    }
    return cut;
}

std::string objectItem(std::uint32_t id) {
    std::ostringstream item;
    // Ids are written in hexadecimal, so 255 gives "obj: ff".
    item << "obj: " << std::hex << id;
    return item.str();
}

std::string objectCount(std::uint32_t count) {
    // Example: 1 gives "1 object in all", and 3 gives "3 objects in all".
    return std::to_string(count) + (count == 1 ? " object" : " objects") + " in all";
}

std::string builtText(std::uint32_t count) { return "not built (" + objectCount(count) + ")"; }

std::string cutTextOutcome(std::uint32_t count) { return "cut to that (" + objectCount(count) + ")"; }

}  // namespace

const char* const LevelAdmission::propKind = "Holdable";
const char* const LevelAdmission::spawnPipeKind = "SpawnPipe";
const char* const LevelAdmission::gateKind = "EnergyGate";
const char* const LevelAdmission::conveyorType = "ConveyorBelt";

// The allowed area is fixed once from the map size; all totals start at zero.
LevelAdmission::LevelAdmission(double mapWidth, double mapHeight)
    : area(LevelLimits::allowedArea(mapWidth, mapHeight)), props(0), lights(0), beltLength(0.0) {}

LevelAdmission::~LevelAdmission() {}

bool LevelAdmission::admit(const Map::MapObject& object, const std::string& kind) {
    // A repeated id returns the cached verdict without counting anything again, even when a
    // different kind is passed.
    const auto known = decided.find(object.getId());
    if (known != decided.end()) return known->second;
    const Reason reason = judge(object, kind);
    // judge signals success with reasonCount, a value that no real reason uses.
    const bool admitted = reason == reasonCount;
    decided.emplace(object.getId(), admitted);
    if (!admitted) {
        count(reason, object.getId());
    } else if (cutLongTexts(object)) {
        count(textCut, object.getId());
    }
    return admitted;
}

void LevelAdmission::count(Reason reason, std::uint32_t id) {
    Refusals& refused = refusals[reason];
    // The id is recorded only on the first refusal for a reason, so the report names the earliest
    // offender.
    if (refused.count == 0) refused.firstId = id;
    ++refused.count;
}

// The map object's properties are shared with it: the object about to be
// built reads the cut texts.
bool LevelAdmission::cutLongTexts(const Map::MapObject& object) {
    bool cut = false;
    // Every property is visited even after one was cut, so all long texts get shortened.
    for (std::uint32_t i = 0; i < object.getPropertyCount(); ++i) {
        const std::shared_ptr<Property::Property> property = object.getProperty(i);
        if (property && cutTexts(*property)) cut = true;
    }
    return cut;
}

LevelAdmission::Reason LevelAdmission::judge(const Map::MapObject& object, const std::string& kind) {
    // Area and range checks come first and touch no state. Filing into a pile is the last check
    // that can refuse, so a refused object never enters a pile or the totals.
    if (!isWithinArea(object)) return outsideArea;
    if (!isInRange(object.getTransform())) return numberOutOfRange;
    for (std::uint32_t i = 0; i < object.getPropertyCount(); ++i) {
        const std::shared_ptr<Property::Property> property = object.getProperty(i);
        if (property && !isInRange(*property)) return numberOutOfRange;
    }
    // Props and spawn pipes share one count and one limit.
    const bool prop = kind == propKind || kind == spawnPipeKind;
    if (prop && props >= LevelLimits::maxProps) return tooManyProps;
    const bool light = bringsLight(object);
    if (light && lights >= LevelLimits::maxLights) return tooManyLights;
    const double belt = beltLengthOf(object);
    // Example: with a limit of 100 and 95 units already laid, a belt of 6 is refused and a belt of
    // 5 is admitted.
    if (belt > 0.0 && !(beltLength + belt <= LevelLimits::maxConveyorLength)) return tooMuchBelt;
    if (belt > 0.0) {
        // A belt piles under the conveyor type whatever kind it was given, so belts pile apart
        // from other mechanisms. The chain picks exactly one pile per object.
        if (!fileInPile(object, conveyorType, LevelLimits::maxStackedBelts, 0.0)) return beltsStacked;
    } else if (kind == gateKind) {
        if (!fileInPile(object, kind, LevelLimits::maxStackedGates, 0.0)) return gatesStacked;
    } else if (isDrawnKind(kind)) {
        if (!fileInPile(object, kind, LevelLimits::maxDrawnStack, LevelLimits::drawnPlaceInset)) return stackedDrawn;
    } else if (!kind.empty() && !fileInPile(object, kind, LevelLimits::maxStack, 0.0)) {
        return stacked;
    }
    // The totals grow only here, after every check has passed.
    if (prop) ++props;
    if (light) ++lights;
    beltLength += belt;
    return reasonCount;
}

bool LevelAdmission::isWithinArea(const Map::MapObject& object) const {
    const std::shared_ptr<const Spatial::SpatialObject2D> shape = object.getShape();
    // An object without a shape has no place, so it passes the area check.
    if (!shape) return true;
    // Written so that not-a-number is outside too.
    return shape->getMinX() >= area.getMinX() && shape->getMinY() >= area.getMinY() &&
           shape->getMaxX() <= area.getMaxX() && shape->getMaxY() <= area.getMaxY();
}

double LevelAdmission::beltLengthOf(const Map::MapObject& object) {
    const std::shared_ptr<Map::ObjectType>& type = object.getObjectType();
    // Only a type named exactly as the conveyor type counts, and only when the shape is a line
    // segment; anything else adds 0.
    if (!type || type->getName() != conveyorType) return 0.0;
    const std::shared_ptr<const Spatial::SpatialObject2D> shape = object.getShape();
    const auto* line = dynamic_cast<const Spatial::LineSegment2D*>(shape.get());
    return line ? line->getLength() : 0.0;
}

bool LevelAdmission::fileInPile(const Map::MapObject& object, const std::string& kind, std::uint32_t limit,
                                double inset) {
    const std::shared_ptr<const Spatial::SpatialObject2D> shape = object.getShape();
    if (!shape) return true;
    // operator[] creates an empty slot for a new kind, and the tree is made on first use, so each
    // kind gets its own pile.
    std::unique_ptr<b2DynamicTree>& pile = piles[kind];
    if (!pile) pile.reset(new b2DynamicTree());
    const b2AABB place = placeOf(*shape, inset);
    PileCount count(limit);
    // The query counts the stored places that overlap this one, stopping at limit.
    pile->Query(&count, place);
    if (count.isFull()) return false;
    // Only a place whose pile was not full is stored. The proxy carries no user data because only
    // the overlap count is used.
    pile->CreateProxy(place, nullptr);
    return true;
}

void LevelAdmission::tell(Misc::FileProblemReport& report) const {
    // Reasons are told in enum order, and those with no count are skipped.
    for (int reason = 0; reason < reasonCount; ++reason) {
        const Refusals& refused = refusals[reason];
        if (refused.count == 0) continue;
        std::string why;
        switch (reason) {
            case outsideArea:
                why = "lies outside the level's bounds grown by its longer side";
                break;
            case numberOutOfRange:
                why = "holds a position, size or speed beyond " +
                      std::to_string(static_cast<long long>(Physics::maxWorldCoordinate()));
                break;
            case stacked:
                why = "overlaps " + std::to_string(LevelLimits::maxStack) + " objects of its kind already built";
                break;
            case stackedDrawn:
                why = "overlaps " + std::to_string(LevelLimits::maxDrawnStack) + " objects of its kind already drawn";
                break;
            case tooManyLights:
                why = "the level has " + std::to_string(LevelLimits::maxLights) + " lights, the most it may";
                break;
            case textCut:
                why = "holds a text longer than " + std::to_string(LevelLimits::maxTextBytes) + " bytes";
                break;
            case gatesStacked:
                why = "overlaps " + std::to_string(LevelLimits::maxStackedGates) + " energy gates already built";
                break;
            case beltsStacked:
                why = "overlaps " + std::to_string(LevelLimits::maxStackedBelts) + " conveyor belts already built";
                break;
            case tooManyProps:
                why = "the level has " + std::to_string(LevelLimits::maxProps) +
                      " props and spawn pipes, the most it may";
                break;
            case tooMuchBelt:
                why = "takes the level's conveyor belts past " +
                      std::to_string(static_cast<long long>(LevelLimits::maxConveyorLength)) + " units in all";
                break;
        }
        // Only objects counted under textCut were built; every other reason reports its objects as
        // not built.
        const std::string outcome =
            reason == textCut ? cutTextOutcome(refused.count) : builtText(refused.count);
        // Example line: item "obj: 1a", text ending in ": not built (2 objects in all)".
        report.add(objectItem(refused.firstId), why + ": " + outcome);
    }
}

}  // namespace TWMap
}  // namespace Project
