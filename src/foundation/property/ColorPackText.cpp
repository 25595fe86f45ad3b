/*
 * Converts a colour pack to and from a property table of colour properties, one per pack colour,
 * keyed by the colour's key and a colon. Writing leaves out opaque white colours. Reading builds
 * every entry first, lets the table fill them, and then copies each one into the pack.
 */
#include "foundation/property/ColorPackText.h"

#include <memory>
#include <string>

#include "foundation/property/ColorProperty.h"
#include "foundation/property/PropertyTable.h"

namespace Project {
namespace Property {

namespace {

// The table key of a colour of the pack: its key with the colon of the
// text formats.
std::string tableKey(int index) { return OpenGL::ColorPack::colorKey(index) + ":"; }

}  // namespace

std::ostream& writeColorPack(std::ostream& out, const OpenGL::ColorPack& pack) {
    PropertyTable table;
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        const OpenGL::Color color = pack.getColor(i);
        if (!color.isOpaqueWhite()) {
            table.set(tableKey(i), std::make_shared<ColorProperty>(tableKey(i), color));
        }
    }
    return table.write(out, std::string());
}

std::istream& readColorPack(std::istream& in, OpenGL::ColorPack& pack) {
    // The properties are kept here as well as in the table, so their values can be fetched after
    // the read without a lookup by key.
    std::shared_ptr<ColorProperty> colors[OpenGL::ColorPack::colorCount];
    PropertyTable table;
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        colors[i] = std::make_shared<ColorProperty>(tableKey(i));
        table.addProperty(colors[i]);
    }
    // The stream result is not checked here: every colour is still copied out, and any failure
    // stays on in for the caller.
    table.read(in, std::string());
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        // Every colour is set, including those absent from the text, so none of the pack's old
        // colours survive.
        pack.setColor(i, colors[i]->getValue());
    }
    return in;
}

}  // namespace Property
}  // namespace Project
