#pragma once

#include <bitset>
#include <memory>
#include <string>

#include "level/map/ObjectType.h"

namespace Project {
namespace Map {

// An object type declared with a parent. What it does not set itself it takes
// from the parent when its declaration ends (inherit), and it appends the
// parent's properties to its own. Description, meta, placeable, initially
// hidden and initially expanded are never inherited: they describe the
// declaration itself.
class ChildObjectType : public ObjectType {
public:
    explicit ChildObjectType(const std::string& name);
    ~ChildObjectType() override;

    // Runs once; later calls do nothing. Takes every inheritable field this
    // type did not set, then appends the parent's properties (shared, not
    // copied) with their descriptions, skipping names this type declared.
    void inherit(const std::shared_ptr<ObjectType>& parent);
    bool hasInherited() const { return inherited; }

    std::string getParentName() const override;
    std::shared_ptr<ObjectType> getParent() const override;

    void setClass(int typeClass) override;
    void setPresetShape(const Spatial::SpatialObject2D* shape) override;
    // Allowing a shape also counts as setting the preset shape, so a child
    // that chooses its own shapes does not take its parent's preset.
    void setShapeAllowed(int code, bool allowed) override;
    void setSpriteName(const std::string& text) override;
    void setIconFilename(const std::string& text) override;
    void setDepth(double value) override;
    void setColor(int index, const OpenGL::Color& color) override;
    void setColorPack(const OpenGL::ColorPack& pack) override;
    void setTransformable(bool value) override;
    void setRotatable(bool value) override;
    void setColorable(bool value) override;
    void setCustomSprite(bool value) override;
    void setShowDirectionality(bool value) override;

private:
    std::weak_ptr<ObjectType> parent;
    bool classSet;
    bool presetShapeSet;
    bool spriteNameSet;
    bool iconFilenameSet;
    bool depthSet;
    bool colorPackSet;
    bool transformableSet;
    bool rotatableSet;
    bool colorableSet;
    bool customSpriteSet;
    bool directionalitySet;
    std::bitset<Spatial::TypeCount> shapeSet;
    bool inherited;
};

}  // namespace Map
}  // namespace Project
