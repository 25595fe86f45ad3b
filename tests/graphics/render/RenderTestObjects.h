#pragma once

// Renderables for the render tests: each logs its draws by name, and draws,
// when given a box, that box filled in the current GL colour.

#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/render/BaseRenderable.h"

namespace RenderTest {

// One draw: who, into which framebuffer, under which program.
struct Draw {
    std::string name;
    GLint framebuffer;
    GLint program;
};

typedef std::vector<Draw> DrawLog;

class LoggingRenderable : public Project::Render::BaseRenderable {
public:
    LoggingRenderable(std::string name, double depth, int layer, DrawLog* log)
        : name(std::move(name)), log(log), box(Project::Math::Vector2(), Project::Math::Vector2()), hasBox(false) {
        getRenderState().setDepth(depth);
        getRenderState().setLayer(static_cast<Project::Render::RenderState::Layer>(layer));
    }

    void setBox(const Project::Spatial::AlignedBox2D& value) {
        box = value;
        hasBox = true;
    }

    void render(Project::Render::RenderingInterface&) override {
        Draw draw{name, 0, 0};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &draw.framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &draw.program);
        if (log) log->push_back(draw);
        if (hasBox) Project::OpenGL::drawBox(box, true);
    }

    const std::string& getName() const { return name; }

private:
    std::string name;
    DrawLog* log;
    Project::Spatial::AlignedBox2D box;
    bool hasBox;
};

inline std::vector<std::string> names(const DrawLog& log) {
    std::vector<std::string> result;
    for (const Draw& draw : log) result.push_back(draw.name);
    return result;
}

}  // namespace RenderTest
