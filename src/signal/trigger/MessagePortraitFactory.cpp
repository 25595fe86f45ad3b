/*
 * Builds message portraits from resources by name. A path map of that name gives a character
 * portrait, whose talk and blink kinds each get a slideshow animation and frames found through the
 * map's keys. Failing that, a sprite of that name gives a static portrait.
 */
#include "signal/trigger/MessagePortraitFactory.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/texture/Sprite.h"
#include "signal/trigger/CharacterMessagePortrait.h"
#include "signal/trigger/StaticMessagePortrait.h"

namespace Project {
namespace TWGame {

namespace {

// What a path-map key names for each kind of a character portrait, and what
// stands in when it names nothing.
struct KindKeys {
    const char* animationKey;
    const char* defaultAnimation;
    const char* spritesKey;
    const char* suffixes[2];
};

// Indexed by kind value: the loop in createMessagePortrait runs from talk to blink, so the row
// order must match those values.
const KindKeys kindKeys[2] = {
    {"talkAnim", "portrait/alex/defaultTalk", "talkSprites", {"/mouthHalfOpen", "/mouthOpen"}},
    {"blinkAnim", "portrait/alex/defaultBlink", "blinkSprites", {"/default", "/eyesClosed"}},
};

std::shared_ptr<const Texture::Sprite> findSprite(const std::string& name) {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
}

// The frames of one kind: the sprites a path array of that name lists, else
// the one sprite of that name, else the sprites of the name with the kind's
// suffixes that exist.
void addFrames(CharacterMessagePortrait& portrait, int kind, const std::string& name) {
    // An empty name adds no frames, and no lookup is made.
    if (name.empty()) return;
    std::shared_ptr<const Resource::ResourcePathArray> list =
        Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, name);
    if (list) {
        for (uint32_t i = 0; i < list->size(); ++i) portrait.addSprite(kind, findSprite(list->get(i)));
        return;
    }
    std::shared_ptr<const Texture::Sprite> single = findSprite(name);
    if (single) {
        portrait.addSprite(kind, single);
        return;
    }
    // Both suffixes are tried and each sprite found is added: for a name "faces/a", the talk kind
    // looks up "faces/a/mouthHalfOpen" and then "faces/a/mouthOpen".
    for (const char* suffix : kindKeys[kind].suffixes) {
        std::shared_ptr<const Texture::Sprite> frame = findSprite(name + suffix);
        if (frame) portrait.addSprite(kind, frame);
    }
}

}  // namespace

std::shared_ptr<MessagePortrait> createMessagePortrait(const std::string& name) {
    std::shared_ptr<const Resource::ResourcePathMap> description =
        Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, name);
    // A path map of the name wins over a sprite of the same name.
    if (!description) {
        std::shared_ptr<const Texture::Sprite> sprite = findSprite(name);
        // If neither resource is found, the result is an empty pointer.
        if (!sprite) return std::shared_ptr<MessagePortrait>();
        return std::make_shared<StaticMessagePortrait>(sprite);
    }
    std::shared_ptr<CharacterMessagePortrait> portrait = std::make_shared<CharacterMessagePortrait>();
    for (int kind = CharacterMessagePortrait::talk; kind <= CharacterMessagePortrait::blink; ++kind) {
        const KindKeys& keys = kindKeys[kind];
        const std::string* animationName = description->getPointer(keys.animationKey);
        // A missing key falls back to the kind's default animation; setAnimation is called even
        // when neither name resolves.
        portrait->setAnimation(kind, Resource::findResourceAs<Animation::SlideshowAnimation>(
                                         Resource::slideshowAnimType,
                                         animationName ? *animationName : std::string(keys.defaultAnimation)));
        const std::string* spritesName = description->getPointer(keys.spritesKey);
        // Without a sprites key, the kind gets no frames, only its animation.
        if (spritesName) addFrames(*portrait, kind, *spritesName);
    }
    return portrait;
}

}  // namespace TWGame
}  // namespace Project
