// Arbitrary bytes against MapData::read, the reader of level maps: custom
// levels come from anyone. The map is built on a fixed profile whose types
// cover every kind of record (preset shapes that turn, free shapes, tiles,
// every property type, link lists) and whose map properties cover the value
// types. The level's folder does not exist, so nothing on the machine is read.
//
// Besides "no crash, no huge allocation, no endless loop", it checks that
// every object's record, written out, reads back into a new object of the
// same type as the same text, and that the report of what was skipped stays
// a few printable lines.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/misc/FileProblemReport.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/MapTileObject.h"
#include "level/map/ObjectType.h"

using namespace Project;

namespace {

const char* const profileText =
    "profileName: {Fuzz}\n"
    "mapProperty: {Name} < type: {string} typedata: {singleLine} > {Untitled}\n"
    "mapProperty: {Dark} < type: {bool} > 0\n"
    "mapProperty: {Tint} < type: {color_pack} > < >\n"
    "mapProperty: {Light} < type: {color} > #ffffffff\n"
    "mapProperty: {Level} < type: {double} typedata: {< min: 0 >} > 0.5\n"
    "type: {Lever} presetShape: < point: (1,0) point: (3,0) shape: {line} > rotatable colorable end\n"
    "type: {Marker} end\n"
    "subtype: {Start} parent: {Marker} property: {Name} < type: {string} > {}\n"
    "end\n"
    "type: {Wall} allowAllShapes transformable customSprite spriteName: {wall}\n"
    "  property: {Count} < type: {int} typedata: {< max: 10 min: 0 >} > 3\n"
    "  property: {Friction} < type: {double} > 1\n"
    "  property: {On} < type: {bool} > 0\n"
    "  property: {Mode} < type: {enum} typedata: {left center right} > left\n"
    "  property: {File} < type: {filename} > {a/b.png}\n"
    "  property: {Delay} < type: {time} > m100\n"
    "  property: {Offset} < type: {vec2} > (0,0)\n"
    "  property: {Place} < type: {transform2D} > < >\n"
    "  property: {Color} < type: {color} > #ffffffff\n"
    "  property: {Pack} < type: {color_pack} > < >\n"
    "  property: {Turn} < type: {angle} > d0\n"
    "  property: {Area} < type: {spatial_obj} typedata: {circle abox polygon curve} > "
    "< point: (0,0) shape: {vertex} >\n"
    "  property: {Target} < type: {map_obj_link} >\n"
    "  property: {receiver} < type: {list} typedata: {< type: {map_obj_link} >} > 0\n"
    "  property: {Points} < type: {list} typedata: {< type: {vec2} >} > 0\n"
    "end\n"
    "type: {Tile} class: {tileset} depth: 5 end\n"
    "type: {Hidden} unplaceable end\n";

std::shared_ptr<Map::MapProfile> makeProfile() {
    std::shared_ptr<Map::MapProfile> profile = std::make_shared<Map::MapProfile>();
    std::istringstream in(profileText);
    profile->read(in, "");
    return profile;
}

void require(bool condition) {
    if (!condition) std::abort();
}

bool allFinite(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

std::string written(const Map::MapObject& object) {
    std::ostringstream out;
    object.write(out, "/nonexistent-fuzz-directory");
    return out.str();
}

std::shared_ptr<Map::MapObject> makeLike(const Map::MapObject& object) {
    if (dynamic_cast<const Map::MapTileObject*>(&object)) {
        return std::make_shared<Map::MapTileObject>(object.getObjectType(), object.getId());
    }
    return std::make_shared<Map::MapObject>(object.getObjectType(), object.getId());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<Map::MapProfile> profile = makeProfile();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Map::MapData map(profile);
    std::istringstream in(text);
    std::ostringstream told;
    {
        // What is skipped is told, a few lines at most, each one line.
        Misc::FileProblemReport report("level.fhm", told);
        map.read(in, "/nonexistent-fuzz-directory", "/nonexistent-fuzz-directory/levels", &report);
    }
    const std::string lines = told.str();
    size_t lineCount = 0;
    for (char c : lines) {
        lineCount += c == '\n';
        require(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    }
    require(lineCount <= static_cast<size_t>(Misc::FileProblemReport::maxLines) + 1);

    Iterator::Iterator<std::shared_ptr<Map::MapObject>> objects = map.getObjects();
    while (objects.hasNext()) {
        const std::shared_ptr<Map::MapObject>& object = objects.next();
        require(!map.isIdFree(object->getId()));
        require(object->getShape() != nullptr);
        // Once written, a record is in its settled form: reading it back and
        // writing again changes nothing.
        const std::string first = written(*object);
        if (!allFinite(first)) continue;
        std::shared_ptr<Map::MapObject> copy = makeLike(*object);
        std::istringstream back(first);
        copy->read(back, "/nonexistent-fuzz-directory");
        const std::string second = written(*copy);
        if (!allFinite(second)) continue;
        std::shared_ptr<Map::MapObject> third = makeLike(*object);
        std::istringstream backAgain(second);
        third->read(backAgain, "/nonexistent-fuzz-directory");
        require(written(*third) == second);
    }
    for (std::uint32_t i = 0; i < map.getResourceDirectoryCount(); ++i) {
        require(map.getResourceDirectory(i).compare(0, 28, "/nonexistent-fuzz-directory/") == 0);
    }
    map.clear();
    return 0;
}
