#pragma once

// Custom levels as a hostile author would write them, made from a few lines
// of code in the level file's text form: the hostile-level tests load them
// into the real game, and the benchmarks time the worst of them.

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace HostileLevelText {

// A header and a closed room of w by h with a start and an exit.
inline std::string room(int w, int h) {
    std::ostringstream out;
    out << "profileName: {ClockworkFloors}\nmapProperty: {Name} {Hostile}\nmapSize: (" << w << "," << h << ")\n"
        << "type: {StaticColWall}\n";
    const int boxes[4][4] = {{0, 0, w, 32}, {0, 32, 32, h}, {w - 32, 32, w, h}, {32, h - 32, w - 32, h}};
    int id = 1;
    for (const auto& b : boxes) {
        out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << b[0] << "," << b[1]
            << ") point: (" << b[2] << "," << b[3] << ") shape: {abox} > >\n";
    }
    out << "type: {PlayerStart}\nobj: 10 < origin: (96,64) >\n";
    return out.str();
}

// places piles of stack 16x16 walls each, ids from 0x100.
inline std::string stackedWalls(int places, int stack) {
    std::ostringstream out;
    out << room(8192, 2048) << "type: {StaticColWall}\n";
    std::uint32_t id = 0x100;
    for (int p = 0; p < places; ++p) {
        const int x = 64 + (p % 190) * 40;
        const int y = 256 + (p / 190) * 300;
        for (int s = 0; s < stack; ++s) {
            out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << x << "," << y
                << ") point: (" << x + 16 << "," << y + 16 << ") shape: {abox} > >\n";
        }
    }
    return out.str();
}

// fuse fuse bombs and impact impact bombs in rows 12 apart, with a lit torch
// among the fuse bombs.
inline std::string packedBombs(int fuse, int impact) {
    std::ostringstream out;
    out << room(2048, 1024) << "type: {FuseBomb}\n";
    std::uint32_t id = 0x100;
    for (int i = 0; i < fuse; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 600 + i % 40 * 12 << "," << 40 + i / 40 * 12
            << ") >\n";
    }
    out << "type: {ImpactBomb}\n";
    for (int i = 0; i < impact; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 600 + i % 40 * 12 << ","
            << 200 + i / 40 * 12 << ") >\n";
    }
    out << "type: {BasicTorch}\nobj: " << std::hex << id << std::dec
        << " < numProps: 1 origin: (800,40) >\n\t{InitiallyLit} 1\n";
    return out.str();
}

// lights background lights scattered over a room of walls shadow-casting
// boxes, each light reaching over most of the view.
inline std::string lightsOverWalls(int lights, int walls) {
    std::ostringstream out;
    out << room(1600, 1000) << "type: {StaticColWall}\n";
    std::uint32_t id = 0x100;
    std::uint32_t seed = 1;
    auto next = [&seed](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low));
    };
    for (int i = 0; i < walls; ++i) {
        const int x = next(64, 1500), y = next(64, 900);
        out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << x << "," << y << ") point: ("
            << x + 24 << "," << y + 24 << ") shape: {abox} > >\n";
    }
    out << "type: {LightSourceFixture}\n";
    for (int i = 0; i < lights; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < numProps: 3 origin: (" << next(64, 1500) << ","
            << next(64, 900) << ") >\n\t{Radius} 400\n\t{EnableBGLight} 1\n\t{EnableRenderLight} 1\n";
    }
    return out.str();
}

// A lever (an activator switch), wired as links sends it.
inline std::string lever(std::uint32_t id, int x, const std::string& links) {
    std::ostringstream out;
    out << "type: {ActivatorSwitch}\nobj: " << std::hex << id << std::dec << " < numProps: 1 origin: (" << x
        << ",80) >\n"
        << links;
    return out.str();
}

// One link of object id to the slot of target: the count line comes first.
inline std::string links(std::initializer_list<std::pair<std::uint32_t, const char*>> targets) {
    std::ostringstream out;
    out << "\t{receiver} " << targets.size() << "\n";
    for (const auto& target : targets) out << "\t{receiver} " << std::hex << target.first << std::dec << " {" << target.second << "}\n";
    return out.str();
}

// Senders of every kind whose signal comes back to them: each wired to its
// own input, and two levers wired to each other.
inline std::string selfWiredLevel(const std::string& kind) {
    std::string text = room(1280, 768);
    if (kind == "lever") return text + lever(0x30, 300, links({{0x30, "toggle"}}));
    if (kind == "leverLoop") {
        return text + lever(0x30, 300, links({{0x31, "toggle"}})) + lever(0x31, 500, links({{0x30, "toggle"}}));
    }
    if (kind == "switchHoldable") {
        return text + "type: {ImpactSwitchHoldable}\nobj: 30 < numProps: 1 origin: (300,49) >\n" +
               links({{0x30, "toggle"}});
    }
    if (kind == "plate") {
        return text + "type: {LockingPressurePlate}\nobj: 30 < numProps: 1 origin: (300,27) >\n" +
               links({{0x30, "unlock"}, {0x30, "lock"}});
    }
    if (kind == "volume") {
        return text +
               "type: {TriggerVolume}\nobj: 30 < numProps: 2 shape: < point: (32,32) point: (320,320) shape: {abox} > >\n" +
               links({{0x30, ""}}) + "\t{TriggeredByPlayer} 1\n";
    }
    if (kind == "bit") return text + "type: {SignalBit}\nobj: 30 < numProps: 1 >\n" + links({{0x30, "flip"}});
    return text + "type: {ORGate}\nobj: 30 < numProps: 1 >\n" + links({{0x30, ""}});
}

// count light sources, perPoint of them on each point, the points spread
// over a room the view takes in whole; each reaches over most of the view,
// lights the background, and shows its glow when renderLight is set.
inline std::string lightsOnPoints(int count, int perPoint, bool renderLight = true) {
    std::ostringstream out;
    out << room(1280, 768) << "type: {LightSourceFixture}\n";
    std::uint32_t seed = 7;
    int x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        if (i % perPoint == 0) {
            seed = seed * 1103515245u + 12345u;
            x = 64 + static_cast<int>((seed >> 8) % 1152u);
            seed = seed * 1103515245u + 12345u;
            y = 64 + static_cast<int>((seed >> 8) % 640u);
        }
        out << "obj: " << std::hex << 0x100 + i << std::dec << " < numProps: 3 origin: (" << x << "," << y
            << ") >\n\t{Radius} 400\n\t{EnableBGLight} 1\n\t{EnableRenderLight} " << (renderLight ? 1 : 0) << "\n";
    }
    return out.str();
}

// A room the view takes in whole, the header lines, and count copies of one
// object's record (what follows its id), ids from 0x100.
inline std::string copiesInRoom(const std::string& header, const std::string& record, int count) {
    std::ostringstream out;
    out << room(1280, 768) << header;
    for (int i = 0; i < count; ++i) out << "obj: " << std::hex << 0x100 + i << std::dec << record;
    return out.str();
}

// count ice tiles of 32 by 16 on one place in view.
inline std::string tilesOnOnePlace(int count) {
    return copiesInRoom("tileset: {ice} {tileset/ice}\ntype: {Tile}\n",
                        " < shape: < point: (320,96) point: (352,112) shape: {abox} > tileShape: < point: (0,0) "
                        "point: (32,16) shape: {abox} > tileset: {ice} >\n",
                        count);
}

// leds signal lights on one point in view and paths signal paths along one
// line through the view, each long enough for the most dots a path carries
// (at the game's 16 units apart), none of them wired.
inline std::string displaysOnOnePoint(int leds, int paths) {
    std::ostringstream out;
    out << room(66000, 768) << "type: {SignalLED}\n";
    std::uint32_t id = 0x100;
    for (int i = 0; i < leds; ++i) out << "obj: " << std::hex << id++ << std::dec << " < origin: (400,200) >\n";
    out << "type: {SignalPath}\n";
    for (int i = 0; i < paths; ++i) {
        out << "obj: " << std::hex << id++ << std::dec
            << " < shape: < point: (64,300) point: (65600,300) shape: {lineStrip} > >\n";
    }
    return out.str();
}

// count props of type in a square grid spacing apart, high in a room that
// holds them all: they fall, land on each other and heap up on the floor.
inline std::string propsSpreadApart(int count, const std::string& type = "Crate", int spacing = 96) {
    int columns = 1;
    while (columns * columns < count) ++columns;
    const int side = columns * spacing + 256;
    std::ostringstream out;
    out << room(side, side) << "type: {" << type << "}\n";
    std::uint32_t id = 0x100;
    for (int i = 0; i < count; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 128 + i % columns * spacing << ","
            << side - 128 - i / columns * spacing << ") >\n";
    }
    return out.str();
}

// count message screens on one place in view, each typing out a line.
inline std::string messageScreensOnOnePlace(int count) {
    return copiesInRoom("type: {MessageScreenSingle}\n",
                        " < numProps: 1 shape: < point: (144,128) point: (464,240) shape: {abox} > >\n"
                        "\t{Message} {The screens on the wall wake up when someone stands before them.}\n",
                        count);
}

// A text of about bytes bytes, in words, without braces or tags.
inline std::string wordsOfSize(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 16);
    for (std::uint32_t word = 0; text.size() < bytes; ++word) text += (word % 7 == 6) ? "clockwork. " : "tick tock ";
    text.resize(bytes);
    return text;
}

// A tutorial hint and a transmission of bytes bytes each, both shown as
// soon as the level starts (a volume over the start sends them).
inline std::string messageTriggersWithText(std::size_t bytes) {
    const std::string text = wordsOfSize(bytes);
    std::ostringstream out;
    out << room(1280, 768)
        << "type: {TriggerVolume}\nobj: 30 < numProps: 2 shape: < point: (32,32) point: (320,320) shape: {abox} > >\n"
        << links({{0x31, ""}, {0x32, ""}}) << "\t{TriggeredByPlayer} 1\n"
        << "type: {TutorialMessageTrigger}\nobj: 31 < numProps: 1 >\n\t{Message} {" << text << "}\n"
        << "type: {ProgressiveMessageTrigger}\nobj: 32 < numProps: 1 >\n\t{Message} {" << text << "}\n";
    return out.str();
}

// count fuse bombs resting in rows 64 apart on shelves 128 apart, well
// within each other's blast, and a lit torch by the first: once its bomb
// goes off the chain spreads through them all.
inline std::string bombsSpreadApart(int count) {
    const int perRow = 100;
    const int rows = (count + perRow - 1) / perRow;
    const int width = perRow * 64 + 192;
    const int height = rows * 128 + 256;
    std::ostringstream out;
    out << room(width, height);
    std::uint32_t id = 0x100;
    for (int r = 0; r < rows; ++r) {
        const int y = 96 + r * 128;
        out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (64," << y - 16 << ") point: ("
            << width - 64 << "," << y << ") shape: {abox} > >\n";
    }
    out << "type: {FuseBomb}\n";
    for (int i = 0; i < count; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 96 + i % perRow * 64 << ","
            << 96 + 16 + i / perRow * 128 << ") >\n";
    }
    out << "type: {BasicTorch}\nobj: " << std::hex << id << std::dec
        << " < numProps: 1 origin: (96,112) >\n\t{InitiallyLit} 1\n";
    return out.str();
}

// count spawn pipes of type in rows 96 apart, each making its bomb at once.
inline std::string spawnPipesSpreadApart(int count, const std::string& type = "FuseBombSpawnPipe") {
    int columns = 1;
    while (columns * columns < count) ++columns;
    const int side = columns * 96 + 256;
    std::ostringstream out;
    out << room(side, side) << "type: {" << type << "}\n";
    std::uint32_t id = 0x100;
    for (int i = 0; i < count; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 128 + i % columns * 96 << ","
            << 128 + i / columns * 96 << ") >\n";
    }
    return out.str();
}

// The level's biggest map, with the player start by its left end: what is
// laid along it reaches past both its ends.
inline std::string longRoom() { return room(1048576, 2048); }

// One line of length from x, at height y, as a shape.
inline std::string lineFrom(double x, int y, double length) {
    std::ostringstream out;
    out << std::fixed << "< shape: < point: (" << x << "," << y << ") point: (" << x + length << "," << y
        << ") shape: {line} > >";
    return out.str();
}

// platforms motor rail platforms on one point of one rail line of length,
// ids from first.
inline std::string platformsOnOneRail(std::uint32_t first, int platforms, double length) {
    std::ostringstream out;
    out << "type: {RailLine}\nobj: " << std::hex << first << std::dec << " " << lineFrom(-1000000, 600, length)
        << "\ntype: {MotorRailObject}\n";
    for (int i = 1; i <= platforms; ++i) {
        out << "obj: " << std::hex << first + i << std::dec << " < numProps: 1 origin: (200,600) >\n\t{Rail} "
            << std::hex << first << std::dec << "\n{}\n";
    }
    return out.str();
}

// count objects of type, each a line of length along one line at height
// y, ids from first.
inline std::string linesOnOneLine(const std::string& type, std::uint32_t first, int count, int y, double length) {
    std::ostringstream out;
    out << "type: {" << type << "}\n";
    for (int i = 0; i < count; ++i) {
        out << "obj: " << std::hex << first + i << std::dec << " " << lineFrom(-1000000, y, length) << "\n";
    }
    return out.str();
}

// belts running conveyor belts of length along one line, ids from first.
inline std::string beltsOnOneLine(std::uint32_t first, int belts, double length) {
    return linesOnOneLine("ConveyorBelt", first, belts, 400, length);
}

// gates energy gates of length along one line, ids from first.
inline std::string gatesOnOneLine(std::uint32_t first, int gates, double length) {
    return linesOnOneLine("EnergyGate", first, gates, 300, length);
}

// All three in the biggest map, each length long.
inline std::string longMechanisms(int platforms, int belts, int gates, double length) {
    return longRoom() + platformsOnOneRail(0x100, platforms, length) + beltsOnOneLine(0x10000, belts, length) +
           gatesOnOneLine(0x20000, gates, length);
}

inline std::string crateAt(const std::string& x) {
    return room(1024, 768) + "type: {Crate}\nobj: 100 < origin: (" + x + ",100) >\n";
}

}  // namespace HostileLevelText
