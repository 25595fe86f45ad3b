/*
 * Parses the text form of a shape's render options. It builds a property table of five typed
 * properties, each with its own default, lets the table read the stream, and copies every value
 * back into the options. The set of names the table reports as read decides hasColors.
 */
#include "graphics/render/ShapeRenderOptions.h"

#include <memory>
#include <string>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyTable.h"

namespace Project {
namespace Render {

namespace {

// namesRead is checked against these same strings, so a key is counted only in exactly this
// spelling.
const char* const filledKey = "filled:";
const char* const colorKey = "color:";
const char* const specularKey = "specular:";
const char* const glowKey = "glow:";
const char* const verticesKey = "vertices:";

// Also the default of the vertices property, so an absent entry and a freshly built options object
// agree on 64 segments.
const int32_t defaultSegments = 64;

// Alpha is 1, so the default specular and glow colours are opaque.
OpenGL::Color opaqueBlack() { return OpenGL::Color(0, 0, 0, 1); }

}  // namespace

ShapeRenderOptions::ShapeRenderOptions()
    : filled(true), hasColors(false), segments(defaultSegments), color(), lighting() {}

std::istream& readShapeRenderOptions(std::istream& in, ShapeRenderOptions& options) {
    auto filled = std::make_shared<Property::BoolProperty>(filledKey, true);
    auto color = std::make_shared<Property::ColorProperty>(colorKey, OpenGL::Color());
    auto specular = std::make_shared<Property::ColorProperty>(specularKey, opaqueBlack());
    auto glow = std::make_shared<Property::ColorProperty>(glowKey, opaqueBlack());
    auto vertices = std::make_shared<Property::IntProperty>(verticesKey, defaultSegments);

    Property::PropertyTable table;
    table.addProperty(filled);
    table.addProperty(color);
    table.addProperty(specular);
    table.addProperty(glow);
    table.addProperty(vertices);
    Property::PropertyTable::NameSet namesRead;
    table.read(in, std::string(), &namesRead);

    // Every field is overwritten. Fields the text omits take the property defaults, not the values
    // the options held before.
    options.filled = filled->getValue();
    // A colour given with its default value still counts. For example, color given as white sets
    // hasColors, so that shape draws white instead of in the renderable's default colour.
    options.hasColors =
        namesRead.contains(colorKey) || namesRead.contains(specularKey) || namesRead.contains(glowKey);
    options.color = color->getValue();
    options.lighting.setSpecularColor(specular->getValue());
    options.lighting.setGlowColor(glow->getValue());
    options.segments = vertices->getValue();
    return in;
}

}  // namespace Render
}  // namespace Project
