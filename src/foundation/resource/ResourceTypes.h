#pragma once

// The resource types: their ids, the keys used in setting names, the
// extensions of their list files and, for the types whose start-up lists name
// one file per resource, the extension of those files.
//
//   id  key              list   own file
//    0  "sprite"         .spd
//    1  "pathArray"      .par
//    2  "pathMap"        .pma
//    3  "shapeList"      .shd
//    4  "font"           .ftd
//    5  "slideshowAnim"  .sad   .san
//    6  "slotLayerMap"   .sld
//    7  "skeleton"       .skd   .skl
//    8  "pose"           .pod   .pos
//    9  "skeletonAnim"   .kad   .kan
//   10  "sound"          .snd

#include <string>

namespace Project {
namespace Resource {

enum ResourceTypeId {
    spriteType = 0,
    pathArrayType = 1,
    pathMapType = 2,
    shapeListType = 3,
    fontType = 4,
    slideshowAnimType = 5,
    slotLayerMapType = 6,
    skeletonType = 7,
    poseType = 8,
    skeletonAnimType = 9,
    soundType = 10,
    // The number of types, and what a lookup answers for "no type".
    resourceTypeCount = 11
};

bool isResourceType(int typeId);
// Empty outside 0..10.
std::string resourceTypeKey(int typeId);
// With its dot; empty outside 0..10.
std::string resourceTypeExtension(int typeId);
// With its dot, for the rooted types; empty for every other id.
std::string resourceTypeSecondExtension(int typeId);
// Whether the type's start-up list names resources kept in files of their own
// under a directory root (slideshow animations, skeletons, poses, skeleton
// animations).
bool resourceTypeHasRoot(int typeId);
// The type whose list extension is exactly the text (case and dot count);
// resourceTypeCount when none is.
int resourceTypeFromExtension(const std::string& extension);

}  // namespace Resource
}  // namespace Project
