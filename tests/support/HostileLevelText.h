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

inline std::string crateAt(const std::string& x) {
    return room(1024, 768) + "type: {Crate}\nobj: 100 < origin: (" + x + ",100) >\n";
}

}  // namespace HostileLevelText
