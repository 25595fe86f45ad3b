#pragma once

// The three marker bases of renderables that an editor may change: by their
// origin, by their lighting colours, or both. They carry no operations and
// always travel together, so they share this file.

namespace Project {
namespace Render {

class OriginEditableRenderable {
public:
    virtual ~OriginEditableRenderable() {}
};

class LightingEditableRenderable {
public:
    virtual ~LightingEditableRenderable() {}
};

class OriginLightingEditableRenderable : public OriginEditableRenderable, public LightingEditableRenderable {};

}  // namespace Render
}  // namespace Project
