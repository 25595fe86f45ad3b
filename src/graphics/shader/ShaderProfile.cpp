/*
 * Holds one shader's built program and its table of slot locations, and tracks two values per
 * uniform slot: what the program was last given through the uniform interface and what drawing
 * code last asked for. Each build discards the old program and the uploaded values but keeps the
 * intended ones. A fragment source that mentions TEXTURE_LAYERS_FIXED also gets child profiles,
 * one per set of texture layers, created on first request and built with #define lines that turn
 * each layer into a constant.
 */
#include "graphics/shader/ShaderProfile.h"

#include <GL/glew.h>

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Shader {

namespace {

// The setting is read at each build, so changing it affects the next build and not one already
// done.
bool keepCompileOutput() {
    return Setting::findSetting("shader.compileoutput").getBool();
}

// Named by a fragment source that chooses its texture layers at build time.
const char* const layersFixedMacro = "TEXTURE_LAYERS_FIXED";

// Reads the whole fragment file again and looks for the macro's text anywhere in it, comments
// included; an unreadable file counts as not choosing.
bool sourceChoosesLayers(const std::string& fragmentPath) {
    std::string source;
    return readShaderSource(fragmentPath, source) && source.find(layersFixedMacro) != std::string::npos;
}

// Bit i of layers is layer i in the order colour, glow, specular. For layers 5 (binary 101) the
// text is TEXTURE_LAYERS_FIXED, then COLOR_LAYER_ON true, GLOW_LAYER_ON false, SPECULAR_LAYER_ON
// true.
std::string layerDefines(int layers) {
    const char* const macros[ShaderProfile::textureLayerCount] = {"COLOR_LAYER_ON", "GLOW_LAYER_ON",
                                                                   "SPECULAR_LAYER_ON"};
    std::string text = std::string("#define ") + layersFixedMacro + "\n";
    for (int layer = 0; layer < ShaderProfile::textureLayerCount; ++layer) {
        text += std::string("#define ") + macros[layer] + ((layers >> layer) & 1 ? " true\n" : " false\n");
    }
    return text;
}

// A single shared empty value, so that the getters can return a reference for slots outside the
// table.
const UniformValue noValue;

bool isUniformSlot(int slot) { return slot >= 0 && slot < uniformSlotCount; }

}  // namespace

// The constructor builds at once, so a profile can come out of it without a program; callers check
// hasProgram.
ShaderProfile::ShaderProfile(const std::string& name, const std::string& fragmentPath, const std::string& vertexPath,
                             const std::string& defines)
    : name(name), fragmentPath(fragmentPath), vertexPath(vertexPath), defines(defines), layersChosen(false),
      buildCount(0) {
    for (int i = 0; i < locationCount; ++i) locations[i] = -1;
    build();
}

ShaderProfile::~ShaderProfile() {}

bool ShaderProfile::build() {
    // The old program is destroyed before the new one is built. buildCount rises even when the
    // build fails, so the manager also sees a failed rebuild. Uploaded values are cleared because
    // a new program starts with its own defaults; intended values stay.
    program.reset();
    ++buildCount;
    infoLog.clear();
    for (int slot = 0; slot < uniformSlotCount; ++slot) uploaded[slot] = UniformValue();
    bool keepLog = keepCompileOutput();
    program = ShaderProgram::build(fragmentPath, vertexPath, keepLog ? &infoLog : nullptr, defines);
    for (int i = 0; i < locationCount; ++i) locations[i] = -1;
    // Only a profile without defines can choose its layers, so layer programs, which always carry
    // defines, never make layer programs of their own. This is worked out even when the build then
    // fails.
    layersChosen = defines.empty() && sourceChoosesLayers(fragmentPath);
    if (!program) return false;
    // Uniform slots fill the start of the table and attribute slots follow them, so attribute slot
    // 2 is entry 9 + 2 = 11.
    GLuint name = program->getProgram();
    for (int slot = 0; slot < uniformSlotCount; ++slot) {
        locations[slot] = glGetUniformLocation(name, uniformName(slot));
    }
    for (int slot = 0; slot < attributeSlotCount; ++slot) {
        locations[uniformSlotCount + slot] = glGetAttribLocation(name, attributeName(slot));
    }
    return true;
}

void ShaderProfile::releaseGLResources() { program.reset(); }

void ShaderProfile::recreateGLResources() { build(); }

uint32_t ShaderProfile::getProgram() const { return program ? program->getProgram() : 0; }

int32_t ShaderProfile::getLocation(int index) const {
    return index >= 0 && index < locationCount ? locations[index] : -1;
}

int32_t ShaderProfile::getUniformLocation(int slot) const {
    return slot >= 0 && slot < uniformSlotCount ? locations[slot] : -1;
}

// A layer program that failed to build stays cached in its entry, so later requests for the same
// set give null at once and do not try to build it again here.
std::shared_ptr<ShaderProfile> ShaderProfile::getTextureLayerVariant(int layers) {
    if (!layersChosen || layers < 0 || layers >= textureLayerSetCount) return nullptr;
    std::shared_ptr<ShaderProfile>& variant = layerVariants[layers];
    if (!variant) variant = std::make_shared<ShaderProfile>(name, fragmentPath, vertexPath, layerDefines(layers));
    return variant->hasProgram() ? variant : nullptr;
}

const UniformValue& ShaderProfile::getUploaded(int slot) const { return isUniformSlot(slot) ? uploaded[slot] : noValue; }

// Writes to slots outside the uniform range are dropped without notice, just as the reads return
// no value.
void ShaderProfile::setUploaded(int slot, const UniformValue& value) {
    if (isUniformSlot(slot)) uploaded[slot] = value;
}

const UniformValue& ShaderProfile::getIntended(int slot) const { return isUniformSlot(slot) ? intended[slot] : noValue; }

void ShaderProfile::setIntended(int slot, const UniformValue& value) {
    if (isUniformSlot(slot)) intended[slot] = value;
}

int32_t ShaderProfile::getAttributeLocation(int slot) const {
    return slot >= 0 && slot < attributeSlotCount ? locations[uniformSlotCount + slot] : -1;
}

}  // namespace Shader
}  // namespace Project
