/*
 * Maps a type descriptor's id to a newly built property of that kind, holding a zero, empty or
 * default-constructed value. Kinds that can be configured receive the descriptor's typedata.
 * Booleans, vectors, transforms, colors, color packs and angles take none, so their typedata is
 * dropped.
 */
#include "level/property/PropertyFactory.h"

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/property/AngleProperty.h"
#include "level/property/BoolProperty.h"
#include "level/property/ColorPackProperty.h"
#include "level/property/ColorProperty.h"
#include "level/property/DoubleProperty.h"
#include "level/property/EnumProperty.h"
#include "level/property/FilenameProperty.h"
#include "level/property/IntProperty.h"
#include "level/property/MapObjectLinkProperty.h"
#include "level/property/PropertyList.h"
#include "level/property/SpatialObjectProperty.h"
#include "level/property/StringProperty.h"
#include "level/property/TimeProperty.h"
#include "level/property/Transform2DProperty.h"
#include "level/property/Vector2Property.h"

namespace Project {
namespace Property {

std::shared_ptr<Property> createProperty(const PropertyType& type, const std::string& name) {
    const std::string& typeData = type.getTypeData();
    switch (type.getTypeId()) {
        case intType:
            // Limits or other settings for the number come from the typedata; the value starts at
            // 0.
            return std::make_shared<IntProperty>(name, typeData, 0);
        case doubleType:
            return std::make_shared<DoubleProperty>(name, typeData, 0.0);
        case boolType:
            return std::make_shared<BoolProperty>(name, false);
        case enumType:
            // Index 0 selects the first choice the typedata lists.
            return std::make_shared<EnumProperty>(name, typeData, 0);
        case stringType:
            return std::make_shared<StringProperty>(name, typeData, std::string());
        case filenameType:
            return std::make_shared<FilenameProperty>(name, typeData);
        case timeType:
            return std::make_shared<TimeProperty>(name, typeData, Timing::Time(0));
        case vector2Type:
            return std::make_shared<Vector2Property>(name, Math::Vector2());
        case transform2DType:
            return std::make_shared<Transform2DProperty>(name, Math::Transform2D());
        case colorType:
            return std::make_shared<ColorProperty>(name, OpenGL::Color());
        case colorPackType:
            return std::make_shared<ColorPackProperty>(name, OpenGL::ColorPack());
        case angleType:
            return std::make_shared<AngleProperty>(name, Math::Angle());
        case spatialObjectType:
            // A spatial property needs a shape to start with. The vertex at the origin is set
            // before the typedata narrows the allowed types, so it is kept even when the typedata
            // excludes vertices.
            return std::make_shared<SpatialObjectProperty>(name, typeData, Spatial::Vertex2D(Math::Vector2()));
        case mapObjectLinkType:
            // The link starts null; the typedata only sets the valid type and the data flag.
            return std::make_shared<MapObjectLinkProperty>(name, typeData);
        case listType:
            // The typedata names the element type the list makes its items of.
            return std::make_shared<PropertyList>(name, typeData);
        // Callers get an empty pointer and must check it before using the property.
        default:
            // No type or an unknown id.
            return std::shared_ptr<Property>();
    }
}

}  // namespace Property
}  // namespace Project
