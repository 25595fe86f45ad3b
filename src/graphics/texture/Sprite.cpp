/*
 * Saves a sprite as a property table followed by a counted anchor list, and reads it back the same
 * way. It also works out the sprite's drawn size and draws it, either on a pose slot or as one
 * plain quad. read fills a table with properties that hold their defaults, lets the table parse
 * the text, then copies every value back. So write and read must use the same keys. getTexture
 * prefers the sprite's own texture and otherwise asks the global sprite manager.
 */
#include "graphics/texture/Sprite.h"

#include <GL/glew.h>

#include "foundation/container/ContainerText.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Vector2Property.h"
#include "graphics/animation/PoseSlotDrawInfo.h"
#include "graphics/opengl/GLFunctions.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/SpriteInstance.h"
#include "graphics/texture/TexturePack.h"

namespace Project {
namespace Texture {

namespace {

// A sprite's layer files are the layers of the texture pack it loads into,
// and are named in its text by the pack's layer keys.
static_assert(static_cast<int>(Sprite::layerCount) == static_cast<int>(TexturePack::layerCount),
              "sprite layers are texture pack layers");
// Keys shared by write and read; renaming one stops existing text from being read into that field.
const char* const originKey = "origin:";
const char* const textureDimensionKey = "texDim:";
const char* const forcedWidthKey = "forceW:";
const char* const forcedHeightKey = "forceH:";
const char* const dynamicLoadKey = "dynLoad:";
const char* const wrapRepeatKey = "wrapRepeat:";
const char* const stretchAnchorName = "stretchTarget";

// write leaves the origin out when it equals this, and read falls back to it.
const Math::Vector2 centredOrigin(0.5, 0.5);

}  // namespace

Sprite::Sprite(const std::string& name)
    : Resource::SerializableResource(name),
      forceWidth(false),
      forceHeight(false),
      forcedWidth(0),
      forcedHeight(0),
      textureWidth(0),
      textureHeight(0),
      origin(centredOrigin),
      dynamicLoad(false),
      wrapRepeat(false) {}

Sprite::~Sprite() {}

std::ostream& Sprite::write(std::ostream& out, const std::string& baseDirectory) const {
    Property::PropertyTable table;
    for (int layer = 0; layer < layerCount; ++layer) {
        // Empty layer files are not written; read gives an absent layer an empty file.
        if (!layerFiles[layer].empty()) table.addFilename(TexturePack::layerKey(layer), layerFiles[layer]);
    }
    if (origin != centredOrigin) table.addVector2(originKey, origin);
    // Always written, even when 0, unlike the forced sizes below.
    table.addVector2(textureDimensionKey, Math::Vector2(textureWidth, textureHeight));
    // read restores the force flags only from values above 0, so a forced size of 0 or less with
    // force on is read back as not forced.
    if (forceWidth) table.addDouble(forcedWidthKey, forcedWidth);
    if (forceHeight) table.addDouble(forcedHeightKey, forcedHeight);
    table.addBool(dynamicLoadKey, dynamicLoad);
    table.addBool(wrapRepeatKey, wrapRepeat);
    table.write(out, baseDirectory);
    // The anchor count follows the table on its own line, where read picks it up with readCount.
    out << '\n' << anchors.size() << '\n';
    for (AnchorMap::ConstPosition it = anchors.begin(); it != anchors.end(); ++it) {
        Misc::writeBracedString(out, it->first);
        out << '\n';
        Math::writeVector2(out, it->second);
        out << '\n';
    }
    return out;
}

std::istream& Sprite::read(std::istream& in, const std::string& baseDirectory) {
    std::shared_ptr<Property::FilenameProperty> files[layerCount];
    Property::PropertyTable table;
    for (int layer = 0; layer < layerCount; ++layer) {
        // Each layer starts out empty so that a layer missing from the text clears any file the
        // sprite had.
        files[layer] = std::make_shared<Property::FilenameProperty>(TexturePack::layerKey(layer), "");
        table.addProperty(files[layer]);
    }
    auto originValue = std::make_shared<Property::Vector2Property>(originKey, centredOrigin);
    auto dimension = std::make_shared<Property::Vector2Property>(textureDimensionKey, Math::Vector2());
    auto width = std::make_shared<Property::DoubleProperty>(forcedWidthKey, 0.0);
    auto height = std::make_shared<Property::DoubleProperty>(forcedHeightKey, 0.0);
    auto dynamic = std::make_shared<Property::BoolProperty>(dynamicLoadKey, false);
    auto repeat = std::make_shared<Property::BoolProperty>(wrapRepeatKey, false);
    table.addProperty(originValue);
    table.addProperty(dimension);
    table.addProperty(width);
    table.addProperty(height);
    table.addProperty(dynamic);
    table.addProperty(repeat);
    table.read(in, baseDirectory);

    // Copied only after table.read, so entries the text leaves out hold the defaults given above.
    for (int layer = 0; layer < layerCount; ++layer) layerFiles[layer] = files[layer]->getFilename();
    origin = originValue->getValue();
    textureWidth = dimension->getValue().x();
    textureHeight = dimension->getValue().y();
    forcedWidth = width->getValue();
    forcedHeight = height->getValue();
    // For example, "forceW: 2" sets forceWidth, while a missing entry leaves 0 and clears it.
    forceWidth = forcedWidth > 0;
    forceHeight = forcedHeight > 0;
    dynamicLoad = dynamic->getValue();
    wrapRepeat = repeat->getValue();

    // Cleared before the count is read, so text without a count leaves the sprite with no anchors.
    anchors.clear();
    uint32_t count = 0;
    if (!Container::readCount(in, count)) return in;
    // Bounded by the text: every anchor consumes input, and the first that
    // cannot be read ends the list.
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        Math::Vector2 point;
        if (!Misc::readBracedString(in, name) || !Math::readVector2(in, point)) break;
        anchors.set(name, point);
    }
    return in;
}

void Sprite::draw(const Animation::PoseSlotDrawInfo& info) const {
    // With no binder, or a binder that refuses the sprite, nothing is drawn.
    if (!info.binder || !info.binder->bindSprite(this)) return;
    SpriteInstance instance;
    // The instance is fresh each draw, with the whole-sprite box as its shape, and holds only the
    // slot's transform.
    instance.pushTransform(info.transform);
    bool hasStretchAnchor = false;
    Math::Vector2 stretchAnchor = getAnchor(stretchAnchorName, &hasStretchAnchor);
    // Stretching needs both a target named by the slot and the sprite's own anchor; otherwise the
    // sprite is drawn unstretched.
    if (info.stretchTargetName.empty() || !hasStretchAnchor) {
        instance.draw(*this, info.position);
    } else {
        instance.drawStretched(*this, info.position, info.stretchTargetPosition, stretchAnchor);
    }
}

// A texture dimension of 0 on the side divided by has no proportions to
// keep: the other side then stays the texture's, as a modular texture does,
// instead of becoming infinite or not a number.
double Sprite::getWidth() const {
    if (forceWidth) return forcedWidth;
    // The proportions are always kept, with no keep-aspect switch: a 4 by 2 texture forced to
    // height 1 gives width 4 / 2 * 1 = 2.
    if (forceHeight && textureHeight != 0) return textureWidth / textureHeight * forcedHeight;
    return textureWidth;
}

double Sprite::getHeight() const {
    if (forceHeight) return forcedHeight;
    if (forceWidth && textureWidth != 0) return textureHeight / textureWidth * forcedWidth;
    return textureHeight;
}

Math::Vector2 Sprite::getSize() const { return Math::Vector2(getWidth(), getHeight()); }

// An out-of-range layer reads as empty, and setLayerFile ignores it.
std::string Sprite::getLayerFile(int layer) const { return isLayer(layer) ? layerFiles[layer] : std::string(); }

void Sprite::setLayerFile(int layer, const std::string& path) {
    if (isLayer(layer)) layerFiles[layer] = path;
}

Math::Vector2 Sprite::getAnchor(const std::string& name, bool* found) const {
    const Math::Vector2* anchor = anchors.getPointer(name);
    if (found) *found = anchor != nullptr;
    return anchor ? *anchor : origin;
}

std::shared_ptr<TextureObject> Sprite::getTexture() const {
    // Without an own texture and without a manager, the result is null.
    if (ownTexture) return ownTexture;
    GlobalSpriteManager* manager = GlobalSpriteManager::getInstance();
    return manager ? manager->getSpriteTexture(*this) : std::shared_ptr<TextureObject>();
}

void drawSpriteQuad(const Sprite& sprite, const Math::Vector2& position) {
    Math::Vector2 size = sprite.getSize();
    const Math::Vector2& origin = sprite.getOrigin();
    // Origin (0.5, 0.5), size (2, 1) and position (0, 0) give lower (-1, -0.5) and upper (1, 0.5).
    Math::Vector2 lower = position - origin.componentProduct(size);
    Math::Vector2 upper = position + Math::Vector2(1 - origin.x(), 1 - origin.y()).componentProduct(size);
    // The texture coordinates always cover the whole image, unflipped.
    OpenGL::drawTexturedQuad(lower, Math::Vector2(0, 0), upper, Math::Vector2(1, 1));
}

}  // namespace Texture
}  // namespace Project
