/*
 * Writes slideshow frame values as a property table that leaves out default values, reads them
 * back by filling in those defaults, and blends two sets of values. Because writing omits defaults
 * and reading restores them, a written table reads back to the same values.
 */
#include "graphics/animation/SlideshowFrameValues.h"

#include <memory>
#include <string>

#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Transform2DProperty.h"

namespace Project {
namespace Animation {

namespace {

const char* const indexKey = "ind:";
const char* const transformKey = "trans:";
const char* const colorsKey = "col:";

}  // namespace

std::ostream& writeSlideshowFrameValues(std::ostream& out, const SlideshowFrameValues& values) {
    Property::PropertyTable table;
    // Only values that differ from the defaults are written; the reader restores the defaults for
    // absent keys.
    if (values.index != 0) table.addInt(indexKey, values.index);
    if (!values.transform.isIdentity()) {
        table.set(transformKey, std::make_shared<Property::Transform2DProperty>(transformKey, values.transform));
    }
    if (!values.colors.isWhite()) table.addColorPack(colorsKey, values.colors);
    return table.write(out, std::string());
}

std::istream& readSlideshowFrameValues(std::istream& in, SlideshowFrameValues& values) {
    // Each property starts at its default, so a key missing from the text leaves that default in
    // values.
    std::shared_ptr<Property::IntProperty> index = std::make_shared<Property::IntProperty>(indexKey, 0);
    index->setMinimum(0);
    std::shared_ptr<Property::Transform2DProperty> transform =
        std::make_shared<Property::Transform2DProperty>(transformKey, Math::Transform2D());
    std::shared_ptr<Property::ColorPackProperty> colors = std::make_shared<Property::ColorPackProperty>(colorsKey);
    Property::PropertyTable table;
    table.addProperty(index);
    table.addProperty(transform);
    table.addProperty(colors);
    table.read(in, std::string());
    values.index = index->getValue();
    values.transform = transform->getValue();
    values.colors = colors->getValue();
    return in;
}

void interpolateSlideshowFrameValues(const SlideshowFrameValues& a, const SlideshowFrameValues& b, double x,
                                     SlideshowFrameValues& out) {
    // The ends are returned exactly, so no blending happens outside the range from 0 to 1.
    if (x <= 0.0) {
        out = a;
        return;
    }
    if (x >= 1.0) {
        out = b;
        return;
    }
    // Built in a local first, so out may be the same object as a or b without its inputs being
    // changed partway.
    SlideshowFrameValues result;
    // For example, x = 0.5 keeps a's index and x = 0.51 takes b's.
    result.index = x <= 0.5 ? a.index : b.index;
    Math::interpolateTransform(a.transform, b.transform, x, result.transform);
    result.colors = OpenGL::ColorPack::mix(a.colors, b.colors, static_cast<float>(x));
    out = result;
}

}  // namespace Animation
}  // namespace Project
