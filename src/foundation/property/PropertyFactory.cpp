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

// The kinds whose typedata sets limits, choices or the line mode, starting
// from V's default (0, no choice, the empty text, 0 ms).
template <typename P, typename V>
std::shared_ptr<Property> makeConfigured(const std::string& name, const std::string& typeData) {
    return std::make_shared<P>(name, typeData, V());
}

// The kinds made from the typedata alone: a list's element type, a file
// name's first name.
template <typename P>
std::shared_ptr<Property> makeFromTypeData(const std::string& name, const std::string& typeData) {
    return std::make_shared<P>(name, typeData);
}

// The kinds without typedata, holding V's default (false, (0, 0), the
// identity, white, angle 0).
template <typename P, typename V>
std::shared_ptr<Property> makeDefault(const std::string& name, const std::string& typeData) {
    return std::make_shared<P>(name, V());
}

// Built on first use, with this layer's kinds in it, so that a reader running
// during static initialisation finds them too.
struct Registry {
    PropertyCreator creators[kindCount] = {};

    Registry() {
        creators[intType] = &makeConfigured<IntProperty, int>;
        creators[doubleType] = &makeConfigured<DoubleProperty, double>;
        creators[boolType] = &makeDefault<BoolProperty, bool>;
        creators[enumType] = &makeConfigured<EnumProperty, unsigned int>;
        creators[stringType] = &makeConfigured<StringProperty, std::string>;
        creators[filenameType] = &makeFromTypeData<FilenameProperty>;
        creators[timeType] = &makeConfigured<TimeProperty, Timing::Time>;
        creators[vector2Type] = &makeDefault<Vector2Property, Math::Vector2>;
        creators[transform2DType] = &makeDefault<Transform2DProperty, Math::Transform2D>;
        creators[colorType] = &makeDefault<ColorProperty, OpenGL::Color>;
        creators[colorPackType] = &makeDefault<ColorPackProperty, OpenGL::ColorPack>;
        creators[angleType] = &makeDefault<AngleProperty, Math::Angle>;
        creators[listType] = &makeFromTypeData<PropertyList>;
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
