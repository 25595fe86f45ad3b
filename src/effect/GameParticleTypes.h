#pragma once

// The game's own particle layers and types, registered once at start-up
// with the particle manager: the layers "fg" and "bg", and the types
// "grappleSparks" (the grapple claw), "ember" (torches), "platGas" and
// "platGasFlame" (platform-denial zones), "explodeRadSmoke" and
// "explodeSmoke" (explosions), which their emitters look up by name.

#include <memory>
#include <string>

#include "foundation/container/Vector.h"

namespace Project {
namespace Resource {
class ResourceMap;
}  // namespace Resource
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWRender {

// Adds the two layers and the six types, reading every "particle.*" key of
// the types now: a later settings reload leaves them as they are. A missing
// number reads as 0, a missing sprite folder leaves its type without
// sprites; registration goes on either way. Nothing without a particle
// manager. The layers' depths are set by each level load.
void registerGameParticleTypes();

// "grappleSparks": the sprites under "effect/spark", turned along their
// motion, in the colour "particle.grappleSparks.color".
void registerGrappleSparksType();

// Appends every sprite directly in the folder (named folder + '/' + a last
// part without '/'), in name order; sprites in sub-folders are not taken.
// This is the resource map's child walk: from the folder's name and '/' on,
// up to the first name outside the folder. True when any sprite went in.
bool collectSpritesInDirectory(const Resource::ResourceMap& sprites, const std::string& directory,
                               Container::Vector<std::shared_ptr<const Texture::Sprite>>& list);

}  // namespace TWRender
}  // namespace Project
