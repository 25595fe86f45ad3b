#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Project {
namespace Shader {

// One linked GLSL program with its vertex and fragment shader, owned
// exclusively. Only programs that compiled and linked exist: build gives
// none otherwise, so no caller ever hands GL a program that failed.
class ShaderProgram {
public:
    // Reads both source files whole, compiles the vertex shader, then the
    // fragment shader, and links them. Null when a file cannot be read, is
    // larger than maxSourceBytes, or a shader fails to compile or the
    // program to link (everything created on the way is deleted). When
    // infoLog is given it receives the GL info logs of the two shaders and
    // the program, whatever the outcome. Lines in defines (preprocessor
    // definitions) go into both sources after their #version line.
    static std::unique_ptr<ShaderProgram> build(const std::string& fragmentPath, const std::string& vertexPath,
                                                std::string* infoLog, const std::string& defines = std::string());
    // Detaches and deletes everything: fragment shader, then vertex shader.
    ~ShaderProgram();

    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    uint32_t getProgram() const { return program; }
    uint32_t getVertexShader() const { return vertexShader; }
    uint32_t getFragmentShader() const { return fragmentShader; }

    // A GLSL source beyond this is not a shader of this game.
    static const long maxSourceBytes = 1 << 20;

private:
    ShaderProgram(uint32_t vertexShader, uint32_t fragmentShader, uint32_t program);

    uint32_t vertexShader;
    uint32_t fragmentShader;
    uint32_t program;
};

// The whole file as text; false when it cannot be opened or read, or is
// larger than ShaderProgram::maxSourceBytes.
bool readShaderSource(const std::string& path, std::string& text);

}  // namespace Shader
}  // namespace Project
