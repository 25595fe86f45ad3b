#pragma once

#include <cstddef>
#include <cstdint>

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial

namespace Map {

// What one level file may hold. Custom levels come from anyone: these bounds
// lie far beyond any real level (the biggest story level is 9 KB with 74
// objects, on a map of 2560 by 1600) and keep a hostile one from taking the
// game's memory or time. What a limit refuses is told to the file's problem
// report; the menus list a file over maxFileBytes as refused.
class LevelLimits {
public:
    // A larger file is refused whole, before a byte of it is read.
    static constexpr std::uintmax_t maxFileBytes = 16u * 1024u * 1024u;
    // Objects past this many are skipped, with the rest of the file.
    static constexpr std::uint32_t maxObjects = 100000;
    // A map size is cut to this on either side (world units: 32768 tiles).
    static constexpr double maxMapSide = 1048576.0;
    // An object of a kind (walls, props, fixtures, ...) that would overlap
    // more objects of its kind already built than this is not built. Box2D
    // pairs every overlapping couple of bodies, so a pile of k things costs
    // it k * k / 2 pairs; tiled walls overlap 8 neighbours at most.
    static constexpr std::uint32_t maxStack = 128;
    // The smallest place an object takes for that count: a tile, so that
    // objects a hair apart count as stacked like objects at one point.
    static constexpr double stackPlaceSide = 32.0;
    // Energy gates draw two bands along their whole length, and gates piled
    // on each other draw them over each other: a place holds at most this
    // many. A hundred gates on one line took a software rasteriser 165 ms a
    // frame, ten of them 17 ms; the game's levels never overlap two.
    static constexpr std::uint32_t maxStackedGates = 8;
    // Props (moving bodies) and spawn pipes (each keeps a bomb in play)
    // past this many together are not built: each brings its body,
    // contacts, sprites and, for bombs, a flame and a light, and a level
    // can keep them all awake (a heap, a chain of blasts). Ten thousand
    // crates falling into a heap took about a second a frame, a chain of a
    // thousand bombs a fifth of one; the game's levels hold a few props
    // each.
    static constexpr std::uint32_t maxProps = 500;
    // Conveyor belts past this length in all (world units) are not built:
    // a belt keeps a moving body for every stretch of its length, and the
    // bodies of belts laid along each other are paired by Box2D every step:
    // eight belts of 32,768 units on one line took 160 ms of nineteen
    // frames in twenty on the shared machine. The game's one belt is 448
    // long.
    static constexpr double maxConveyorLength = 65536.0;
    // Conveyor belts laid along each other: a place holds at most this many.
    // Box2D pairs the treads of belts that overlap every step they move: a
    // hundred belts on one line took most of a second a frame.
    static constexpr std::uint32_t maxStackedBelts = 8;
    // What is only drawn (tiles, wall colours, message screens) piles far
    // less: every one under another is filled again, pixel by pixel, each
    // frame it is in view. Their places lose a unit on every side, so that
    // tiles laid edge to edge do not count each other and a place holds
    // this many layers of them.
    static constexpr std::uint32_t maxDrawnStack = 16;
    static constexpr double drawnPlaceInset = 1.0;
    // Lights (light sources and torches) past this many are not built: each
    // is worked out every frame, lights and shadows the background and
    // glows over the scene. The story's darkest floor has eight.
    static constexpr std::uint32_t maxLights = 256;
    // A text (a message, a screen's line, a hint) is cut to this many bytes:
    // all of it is laid out in glyphs, and the story's longest takes 252.
    static constexpr std::size_t maxTextBytes = 4096;

    // Where the objects of a map of that size may lie: its box from (0, 0)
    // to the size, grown on every side by its longer side (at least
    // minAreaMargin), so that a level may reach past its edges but no
    // coordinate runs away.
    static constexpr double minAreaMargin = 4096.0;
    static Spatial::AlignedBox2D allowedArea(double mapWidth, double mapHeight);
};

}  // namespace Map
}  // namespace Project
