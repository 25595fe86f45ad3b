/*
 * Turns a fragment and a vertex source file into one linked GL program. Both files are read whole
 * before any GL object exists, and the #define lines go after a leading #version line. The vertex
 * shader is compiled, then the fragment shader, then the program is linked, and each step runs
 * only when the one before it worked. Every info log is appended to the caller's string before the
 * status is checked, so failures leave their messages. A program that fails to link is still
 * wrapped, so that its destructor deletes all three objects.
 */
#include "graphics/shader/ShaderProgram.h"
#include "foundation/misc/ReadableFile.h"

#include <GL/glew.h>

#include <fstream>
#include <vector>

namespace Project {
namespace Shader {

namespace {

// The info log of a shader or of a program: GL reads the two through
// different calls of the same shape.
std::string infoLogOf(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    // The reported length includes the terminator. The extra zeroed byte keeps the string
    // terminated even if the driver writes none, and a length of 0 or less gives an empty log.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return std::string();
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    getLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

std::string shaderLog(GLuint shader) { return infoLogOf(shader, glGetShaderiv, glGetShaderInfoLog); }

std::string programLog(GLuint program) { return infoLogOf(program, glGetProgramiv, glGetProgramInfoLog); }

// A new shader compiled from the source; 0 when it failed to compile.
GLuint compileShader(GLenum kind, const std::string& source, std::string* infoLog) {
    GLuint shader = glCreateShader(kind);
    if (shader == 0) return 0;
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    if (infoLog) *infoLog += shaderLog(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The source with the lines of defines put after its first line when that
// is the #version directive (which must come first), else at its start.
std::string withDefines(const std::string& source, const std::string& defines) {
    if (defines.empty()) return source;
    // Leading blanks and line breaks are skipped before the test, because a #version line may
    // follow them.
    std::string::size_type start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) {
        std::string::size_type lineEnd = source.find('\n', start);
        // With "#version 120" and no line break after it, the text becomes the source, a line
        // break, then the defines. With "#version 120\nvoid main..." the defines go right after
        // the first line break.
        if (lineEnd == std::string::npos) return source + "\n" + defines;
        return source.substr(0, lineEnd + 1) + defines + source.substr(lineEnd + 1);
    }
    return defines + source;
}

}  // namespace

// Binary mode keeps the bytes as they are, so the size from tellg matches what read returns. The
// caller's text changes only on success, and an empty file gives true with empty text.
bool readShaderSource(const std::string& path, std::string& text) {
    std::ifstream in;
    Misc::openReadableFile(in, path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // The size is checked before the buffer is allocated, so a huge or unseekable file (tellg
    // giving -1) allocates nothing.
    if (size < 0 || size > ShaderProgram::maxSourceBytes) return false;
    in.seekg(0, std::ios::beg);
    std::string content(static_cast<size_t>(size), '\0');
    if (size > 0 && !in.read(&content[0], size)) return false;
    text.swap(content);
    return true;
}

ShaderProgram::ShaderProgram(uint32_t vertexShader, uint32_t fragmentShader, uint32_t program)
    : vertexShader(vertexShader), fragmentShader(fragmentShader), program(program) {}

// Shaders are detached before the program is deleted, then deleted themselves. The destructor also
// runs for a program whose link failed.
ShaderProgram::~ShaderProgram() {
    glDetachShader(program, fragmentShader);
    glDetachShader(program, vertexShader);
    glDeleteProgram(program);
    glDeleteShader(fragmentShader);
    glDeleteShader(vertexShader);
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& fragmentPath, const std::string& vertexPath,
                                                    std::string* infoLog, const std::string& defines) {
    std::string vertexSource;
    std::string fragmentSource;
    // Both files are read before any GL call, so a missing file creates no GL objects at all.
    if (!readShaderSource(vertexPath, vertexSource) || !readShaderSource(fragmentPath, fragmentSource)) {
        return nullptr;
    }
    GLuint vertex = compileShader(GL_VERTEX_SHADER, withDefines(vertexSource, defines), infoLog);
    // Each stage runs only when the one before it gave a non-zero name. This way the cleanup below
    // deletes exactly the objects that exist.
    GLuint fragment = vertex ? compileShader(GL_FRAGMENT_SHADER, withDefines(fragmentSource, defines), infoLog) : 0;
    GLuint program = fragment ? glCreateProgram() : 0;
    if (program == 0) {
        if (fragment) glDeleteShader(fragment);
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    if (infoLog) *infoLog += programLog(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The program is wrapped before its link status is acted on, so a failed link is cleaned up by
    // the same destructor as a good program.
    std::unique_ptr<ShaderProgram> built(new ShaderProgram(vertex, fragment, program));
    if (linked != GL_TRUE) built.reset();  // the destructor deletes all three
    return built;
}

}  // namespace Shader
}  // namespace Project
