#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/math/Vector2.h"
#include "foundation/resource/SerializableResource.h"
#include "graphics/animation/PoseSlotItem.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

// The unit of drawn art: up to three images (colour, glow, specular) shown
// at a size in world units about an origin, with named anchor points.
// Points relative to the sprite run from (0, 0), the bottom-left corner, to
// (1, 1), the top-right one. Read from sprite lists (resource type
// "sprite"); a sprite also shows on a skeleton slot, stretched towards
// another node when the slot asks for it and the sprite has a
// "stretchTarget" anchor.
//
// A sprite that loads dynamically gets its images from the sprite cache
// when first drawn; any other sprite has its own texture pack from the
// moment the sprite map takes it.
class Sprite : public Resource::SerializableResource, public Animation::PoseSlotItem {
public:
    typedef Container::Map<std::string, Math::Vector2> AnchorMap;

    enum Layer { colorLayer = 0, glowLayer = 1, specularLayer = 2, layerCount = 3 };

    // No images, no size, origin (0.5, 0.5), no anchors, loaded statically.
    explicit Sprite(const std::string& name);
    ~Sprite() override;

    // The property table (image files relative to baseDirectory, "origin:"
    // only when not centred, "forceW:" and "forceH:" only when forced), a
    // newline, then the anchor count and each anchor's braced name and
    // point, on lines of their own, by name.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Every table entry the text leaves out takes its default; a forced
    // size counts only when above 0. The anchors are replaced by those
    // read, the first that cannot be read ending the list.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    // Binds the sprite through the info's binder and draws it at the info's
    // position and transform, or stretched from there to the stretch target
    // when the info names one and the sprite has a "stretchTarget" anchor.
    // Nothing when the sprite has no texture to bind.
    void draw(const Animation::PoseSlotDrawInfo& info) const override;

    // The drawn size in world units: a forced side as forced, the other
    // side scaled with it to keep the texture's proportions, else the
    // texture dimension.
    double getWidth() const;
    double getHeight() const;
    Math::Vector2 getSize() const;

    const Math::Vector2& getOrigin() const { return origin; }
    void setOrigin(const Math::Vector2& point) { origin = point; }
    double getTextureWidth() const { return textureWidth; }
    void setTextureWidth(double width) { textureWidth = width; }
    double getTextureHeight() const { return textureHeight; }
    void setTextureHeight(double height) { textureHeight = height; }
    double getForcedWidth() const { return forcedWidth; }
    double getForcedHeight() const { return forcedHeight; }
    void setForcedWidth(double width) { forcedWidth = width; }
    void setForcedHeight(double height) { forcedHeight = height; }
    bool isForceWidth() const { return forceWidth; }
    bool isForceHeight() const { return forceHeight; }
    void setForceWidth(bool force) { forceWidth = force; }
    void setForceHeight(bool force) { forceHeight = force; }
    bool isDynamicLoad() const { return dynamicLoad; }
    void setDynamicLoad(bool dynamic) { dynamicLoad = dynamic; }
    bool isWrapRepeat() const { return wrapRepeat; }
    void setWrapRepeat(bool repeat) { wrapRepeat = repeat; }
    // Layers 0 to 2; empty for any other.
    std::string getLayerFile(int layer) const;
    void setLayerFile(int layer, const std::string& path);
    bool hasLayerFile(int layer) const { return !getLayerFile(layer).empty(); }

    const AnchorMap& getAnchors() const { return anchors; }
    AnchorMap& getAnchors() { return anchors; }
    // The named anchor, or the origin when there is none; found (when
    // given) says which.
    Math::Vector2 getAnchor(const std::string& name, bool* found = nullptr) const;

    // The sprite's own texture pack when it has one; else the cache's pack
    // for it (loading its images when not cached) while the sprite manager
    // exists; else none.
    std::shared_ptr<TextureObject> getTexture() const;
    void setTexture(const std::shared_ptr<TextureObject>& texture) { ownTexture = texture; }

private:
    static bool isLayer(int layer) { return layer >= 0 && layer < layerCount; }

    std::string layerFiles[layerCount];
    bool forceWidth;
    bool forceHeight;
    double forcedWidth;
    double forcedHeight;
    double textureWidth;
    double textureHeight;
    Math::Vector2 origin;
    bool dynamicLoad;
    bool wrapRepeat;
    AnchorMap anchors;
    std::shared_ptr<TextureObject> ownTexture;
};

// Draws the sprite unrotated with its origin at position: one quad over the
// sprite's size with texture coordinates (0, 0) at its bottom-left corner.
// The caller binds the texture and sets the colour first.
void drawSpriteQuad(const Sprite& sprite, const Math::Vector2& position);

}  // namespace Texture
}  // namespace Project
