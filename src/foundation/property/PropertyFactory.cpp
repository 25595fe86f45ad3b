#include "foundation/property/PropertyFactory.h"

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/property/Transform2DProperty.h"
#include "foundation/property/Vector2Property.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Property {

namespace {

const int kindCount = noType;

std::shared_ptr<Property> makeInt(const std::string& name, const std::string& typeData) {
    return std::make_shared<IntProperty>(name, typeData, 0);
}

std::shared_ptr<Property> makeDouble(const std::string& name, const std::string& typeData) {
    return std::make_shared<DoubleProperty>(name, typeData, 0.0);
}

std::shared_ptr<Property> makeBool(const std::string& name, const std::string& typeData) {
    return std::make_shared<BoolProperty>(name, false);
}

std::shared_ptr<Property> makeEnum(const std::string& name, const std::string& typeData) {
    return std::make_shared<EnumProperty>(name, typeData, 0);
}

std::shared_ptr<Property> makeString(const std::string& name, const std::string& typeData) {
    return std::make_shared<StringProperty>(name, typeData, std::string());
}

// The typedata of a file name is the name it starts with.
std::shared_ptr<Property> makeFilename(const std::string& name, const std::string& typeData) {
    return std::make_shared<FilenameProperty>(name, typeData);
}

std::shared_ptr<Property> makeTime(const std::string& name, const std::string& typeData) {
    return std::make_shared<TimeProperty>(name, typeData, Timing::Time(0));
}

std::shared_ptr<Property> makeVector2(const std::string& name, const std::string& typeData) {
    return std::make_shared<Vector2Property>(name, Math::Vector2());
}

std::shared_ptr<Property> makeTransform2D(const std::string& name, const std::string& typeData) {
    return std::make_shared<Transform2DProperty>(name, Math::Transform2D());
}

std::shared_ptr<Property> makeColor(const std::string& name, const std::string& typeData) {
    return std::make_shared<ColorProperty>(name, OpenGL::Color());
}

std::shared_ptr<Property> makeColorPack(const std::string& name, const std::string& typeData) {
    return std::make_shared<ColorPackProperty>(name, OpenGL::ColorPack());
}

std::shared_ptr<Property> makeAngle(const std::string& name, const std::string& typeData) {
    return std::make_shared<AngleProperty>(name, Math::Angle());
}

std::shared_ptr<Property> makeList(const std::string& name, const std::string& typeData) {
    return std::make_shared<PropertyList>(name, typeData);
}

// Built on first use, with this layer's kinds in it, so that a reader running
// during static initialisation finds them too.
struct Registry {
    PropertyCreator creators[kindCount] = {};

    Registry() {
        creators[intType] = &makeInt;
        creators[doubleType] = &makeDouble;
        creators[boolType] = &makeBool;
        creators[enumType] = &makeEnum;
        creators[stringType] = &makeString;
        creators[filenameType] = &makeFilename;
        creators[timeType] = &makeTime;
        creators[vector2Type] = &makeVector2;
        creators[transform2DType] = &makeTransform2D;
        creators[colorType] = &makeColor;
        creators[colorPackType] = &makeColorPack;
        creators[angleType] = &makeAngle;
        creators[listType] = &makeList;
    }
};

Registry& registry() {
    static Registry table;
    return table;
}

bool isKind(int typeId) { return typeId >= 0 && typeId < kindCount; }

}  // namespace

bool registerPropertyCreator(PropertyTypeId typeId, PropertyCreator creator) {
    if (!isKind(typeId)) return false;
    registry().creators[typeId] = creator;
    return true;
}

std::shared_ptr<Property> createProperty(const PropertyType& type, const std::string& name) {
    const PropertyTypeId typeId = type.getTypeId();
    PropertyCreator creator = isKind(typeId) ? registry().creators[typeId] : nullptr;
    return creator ? creator(name, type.getTypeData()) : std::shared_ptr<Property>();
}

}  // namespace Property
}  // namespace Project
