/*
 * Turns the solid shapes of a shape list into flat coloured geometry. loadShapeList reads each
 * entry's options from its text and hands the shape to addShape, which stores a moved copy with a
 * copy of those options; render walks the stored entries in order. An entry's own options win over
 * the defaults field by field: filled and segments come from them whenever they exist, but colour
 * and lighting colours only when hasColors is set.
 */
#include "graphics/render/ShapeListRenderable.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialType.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/RenderingInterface.h"

namespace Project {
namespace Render {

namespace {

// Compared whole word by whole word, so it only matches when whitespace separates it from the text
// around it.
const char* const optionsWord = "renderOptions:";

// Reads the words of text up to the options word and the options after it;
// false when the word never comes.
bool readEntryOptions(const std::string& text, ShapeRenderOptions& options) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == optionsWord) {
            // The stream is left just past the options word, so the options reader takes
            // everything that follows it.
            readShapeRenderOptions(in, options);
            return true;
        }
    }
    return false;
}

}  // namespace

ShapeListRenderable::ShapeListRenderable() : position(), defaultOptions(), entries() {}

ShapeListRenderable::~ShapeListRenderable() {}

void ShapeListRenderable::loadShapeList(const Spatial::ShapeList& list) {
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const Spatial::ShapeList::ShapeListShape& entry = list.getEntry(i);
        const Spatial::SpatialObject2D* shape = list.getShape(i);
        // Non-solid entries and entries without a shape are skipped, so entry indices here need
        // not line up with the list's.
        if (!entry.solid || !shape) continue;
        ShapeRenderOptions options;
        // Empty text skips the scan; when hasOptions is false the local options are never used.
        bool hasOptions = !entry.text.empty() && readEntryOptions(entry.text, options);
        addShape(*shape, hasOptions ? &options : nullptr);
    }
}

void ShapeListRenderable::addShape(const Spatial::SpatialObject2D& shape, const ShapeRenderOptions* options) {
    ShapeEntry entry;
    // The clone is owned by the shared pointer, and the position is applied once here; this is why
    // a later setPosition leaves earlier shapes where they are.
    entry.shape = std::shared_ptr<Spatial::SpatialObject2D>(shape.clone());
    entry.shape->translate(position);
    if (options) entry.options = std::make_shared<ShapeRenderOptions>(*options);
    entries.pushBack(entry);
}

void ShapeListRenderable::render(RenderingInterface& renderer) {
    // Unbinding first makes the shapes draw untextured whatever texture the previous renderable
    // left bound.
    renderer.unbind();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const ShapeEntry& entry = entries.get(i);
        const ShapeRenderOptions* own = entry.options.get();
        bool filled = own ? own->filled : defaultOptions.filled;
        int32_t segments = own ? own->segments : defaultOptions.segments;
        // An entry whose text sets only filled gets its own filled flag but still the renderable's
        // default colour and lighting colours.
        const ShapeRenderOptions& colors = own && own->hasColors ? *own : defaultOptions;

        renderer.applyColor(colors.color);
        renderer.applyLightingColors(colors.lighting);
        // The type tag is checked before the cast. Circles draw with the segment count; any other
        // shape, or a circle-tagged one the cast rejects, goes through the generic drawer.
        const Spatial::Circle* circle = entry.shape->getType() == Spatial::TypeCircle
                                            ? dynamic_cast<const Spatial::Circle*>(entry.shape.get())
                                            : nullptr;
        if (circle) {
            // The segment count is narrowed to 16 bits, modulo 65536: 64 stays 64, while 70000
            // becomes 4464.
            OpenGL::drawCircle(circle->getCenter(), circle->getRadius(), filled, static_cast<std::uint16_t>(segments));
        } else {
            OpenGL::drawSpatialObject(*entry.shape, filled);
        }
    }
}

}  // namespace Render
}  // namespace Project
