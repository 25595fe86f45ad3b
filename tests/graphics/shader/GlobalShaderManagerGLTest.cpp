// The shader list, the programs it names and the uniform interface, on a
// real context (Mesa's GLSL compiler).
#include "graphics/opengl/GLTestSupport.h"

#include <vector>

#include "foundation/setting/SettingManager.h"
#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/shader/GlobalShaderManager.h"

using namespace Project::Shader;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using GLTest::rgb;

namespace {

// PROJECT_FIXTURE_DIR comes from the build, and every list and shader file in these tests is found
// under it.
const std::string shaderDir = std::string(PROJECT_FIXTURE_DIR) + "/graphics/shaders";
const std::string shaderList = shaderDir + "/shaders.txt";

// Reports the program GL really has bound, so the tests can catch the manager's bookkeeping and
// GL's state disagreeing.
GLuint currentProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return static_cast<GLuint>(program);
}

class GlobalShaderManagerGL : public GLTest::GLWindowTest {
protected:
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        // The OpenGL manager is installed first, because profiles built later are expected to
        // register with it. Fresh instances per test keep earlier tests' programs out.
        openGL = std::make_shared<Project::OpenGL::GlobalOpenGLManager>();
        Project::OpenGL::GlobalOpenGLManager::setInstance(openGL);
        shaders = std::make_shared<GlobalShaderManager>();
        GlobalShaderManager::setInstance(shaders);
    }
    void TearDown() override {
        shaders.reset();  // deletes its programs while the context lives
        glUseProgram(0);
    }

    std::shared_ptr<Project::OpenGL::GlobalOpenGLManager> openGL;
    std::shared_ptr<GlobalShaderManager> shaders;
};

TEST_F(GlobalShaderManagerGL, ListKeepsEveryShaderThatBuildsAndNothingElse) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    // Each entry of the fixture list, and whether loading should have kept it.
    const struct {
        const char* name;
        bool present;
    } cases[] = {
        {"flatLighting", true},
        {"tinted program", true},  // a braced name with a blank
        {"broken", false},         // does not compile
        {"missingFile", false},    // its fragment file does not exist
        {"unlinked", false},       // compiles, does not link
        {"layers", true},
        {"afterwards", true},      // read on after the failures
        {"orphan", false},         // a triple cut short by the end
    };
    // Streaming the name identifies which case failed.
    for (const auto& c : cases) EXPECT_EQ(shaders->hasProfile(c.name), c.present) << c.name;

    // The first definition of a name wins; files are found next to the list.
    std::shared_ptr<ShaderProfile> flat = shaders->getProfile("flatLighting");
    ASSERT_TRUE(flat);
    // Relative file names resolve against the list's own directory, including subdirectories.
    EXPECT_EQ(flat->getFragmentPath(), shaderDir + "/flat.frag");
    EXPECT_EQ(shaders->getProfile("tinted program")->getVertexPath(), shaderDir + "/sub/tint.vert");
    EXPECT_TRUE(openGL->isRegistered(flat.get()));

    EXPECT_FALSE(shaders->useShader("broken"));
    // A taken name is refused even when the files are the same ones.
    EXPECT_FALSE(shaders->addProfile("flatLighting", shaderDir + "/flat.frag", shaderDir + "/flat.vert"));
}

TEST_F(GlobalShaderManagerGL, UnreadableListLeavesNoProfiles) {
    // With an unreadable list nothing can be used, and GL stays at program 0.
    EXPECT_FALSE(shaders->loadShaderList(shaderDir + "/no such list.txt"));
    EXPECT_FALSE(shaders->useShader("flatLighting"));
    EXPECT_EQ(currentProgram(), 0u);
}

TEST_F(GlobalShaderManagerGL, UseShaderSwitchesProgramsAndFallsBackToNone) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    GLuint flat = shaders->getProfile("flatLighting")->getProgram();
    EXPECT_EQ(currentProgram(), flat);
    EXPECT_EQ(shaders->getCurrentShaderName(), "flatLighting");

    // Asking again for the current shader changes nothing in GL.
    glUseProgram(0);
    // GL was reset behind the manager's back, yet asking for the same name succeeds and leaves GL
    // at 0. The manager compares names and issues no glUseProgram.
    EXPECT_TRUE(shaders->useShader("flatLighting"));
    EXPECT_EQ(currentProgram(), 0u);
    EXPECT_TRUE(shaders->useShader("afterwards"));
    EXPECT_EQ(currentProgram(), shaders->getProfile("afterwards")->getProgram());

    // An unknown name clears the current shader instead of keeping the old one, and GL falls back
    // to program 0 without an error.
    EXPECT_FALSE(shaders->useShader("notInTheList"));
    EXPECT_FALSE(shaders->hasCurrentShader());
    EXPECT_EQ(shaders->getCurrentShaderName(), "");
    EXPECT_EQ(currentProgram(), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlobalShaderManagerGL, ExposesItsUniformAndAttributeTables) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    std::shared_ptr<ShaderProfile> flat = shaders->getProfile("flatLighting");
    // The location table holds uniform slots first, then attribute slots. Every entry resolves in
    // flatLighting.
    for (int i = 0; i < ShaderProfile::locationCount; ++i) EXPECT_GE(flat->getLocation(i), 0) << i;
    for (int slot = 0; slot < attributeSlotCount; ++slot) {
        // Attribute slot s sits at table index uniformSlotCount + s.
        EXPECT_EQ(flat->getAttributeLocation(slot), flat->getLocation(uniformSlotCount + slot));
        EXPECT_EQ(flat->getAttributeLocation(slot),
                  glGetAttribLocation(flat->getProgram(), attributeName(slot)));
    }
    EXPECT_EQ(flat->getUniformLocation(lightRadiusUniform),
              glGetUniformLocation(flat->getProgram(), "lightRadius"));
    EXPECT_EQ(flat->getUniformLocation(9), -1);  // not a uniform slot

    std::shared_ptr<ShaderProfile> tinted = shaders->getProfile("tinted program");
    // tinted uses the ambient light but neither the colour map nor the glow colour attribute.
    // Names a program lacks give -1.
    EXPECT_GE(tinted->getUniformLocation(ambientLightUniform), 0);
    EXPECT_EQ(tinted->getUniformLocation(colorMapUniform), -1);
    EXPECT_EQ(tinted->getAttributeLocation(glowColorAttribute), -1);

    // The interface reads the current profile's table, -1 without one.
    UniformInterface& uniforms = shaders->getUniformInterface();
    // No profile is current yet, so the interface gives -1 even though flatLighting has this
    // uniform.
    EXPECT_EQ(uniforms.getUniformLocation(ambientLightUniform), -1);
    shaders->useShader("tinted program");
    EXPECT_EQ(uniforms.getUniformLocation(ambientLightUniform), tinted->getUniformLocation(ambientLightUniform));
}

TEST_F(GlobalShaderManagerGL, SettersUploadToTheCurrentProgramOnly) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    UniformInterface& uniforms = shaders->getUniformInterface();
    uniforms.setUniformFloat(lightRadiusUniform, 3.5f);  // nothing current: nothing happens
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    ASSERT_TRUE(shaders->useShader("flatLighting"));
    GLuint program = shaders->getProfile("flatLighting")->getProgram();
    uniforms.setUniformFloat(lightRadiusUniform, 3.5f);
    uniforms.setUniformVector2(lightPositionUniform, Vector2(4, -2));
    uniforms.setUniformColor(ambientLightUniform, Color(0.25f, 0.5f, 0.75f, 1));
    uniforms.setUniformInt(lightMapUniform, 3);
    const int enabled[3] = {1, 0, 1};
    uniforms.setUniformIntArray(textureEnabledUniform, enabled, 3);
    uniforms.setUniformInt(9, 5);  // no such slot

    GLfloat floats[4] = {0, 0, 0, 0};
    // Values are read back through GL by name, independent of the manager's own tables.
    glGetUniformfv(program, glGetUniformLocation(program, "lightRadius"), floats);
    EXPECT_EQ(floats[0], 3.5f);
    glGetUniformfv(program, glGetUniformLocation(program, "lightPosition"), floats);
    EXPECT_EQ(floats[0], 4.0f);
    EXPECT_EQ(floats[1], -2.0f);
    glGetUniformfv(program, glGetUniformLocation(program, "ambientLight"), floats);
    EXPECT_EQ(floats[2], 0.75f);
    GLint ints[3] = {0, 0, 0};
    glGetUniformiv(program, glGetUniformLocation(program, "lightMap"), ints);
    EXPECT_EQ(ints[0], 3);
    for (int i = 0; i < 3; ++i) {
        std::string element = "textureEnabled[" + std::to_string(i) + "]";
        glGetUniformiv(program, glGetUniformLocation(program, element.c_str()), ints);
        EXPECT_EQ(ints[0], enabled[i]) << i;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlobalShaderManagerGL, AttributeColoursReachTheDrawnPixels) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    UniformInterface& uniforms = shaders->getUniformInterface();
    // tint = colour * glow factor + specular factor * specular colour + glow colour
    uniforms.setAttributeColor(glowFactorAttribute, Color(0, 0, 0, 1));
    uniforms.setAttributeColor(specularFactorAttribute, Color(1, 1, 1, 1));
    uniforms.setAttributeColor(specularColorAttribute, Color(0, 0, 1, 0));
    uniforms.setAttributeColor(glowColorAttribute, Color(1, 0, 0, 0));
    GLTest::drawPixelQuad(0, 0, 32, 64);
    shaders->unuse();
    GLTest::drawPixelQuad(32, 0, 64, 64);  // fixed pipeline: the plain white
    // With a glow factor of 0 the colour term vanishes, leaving 1 * (0, 0, 1) + (1, 0, 0) = (1, 0,
    // 1), which is magenta.
    EXPECT_EQ(GLTest::readPixel(10, 10), rgb(255, 0, 255));
    EXPECT_EQ(GLTest::readPixel(50, 10), rgb(255, 255, 255));
}

// A shader that chooses its texture layers at build time draws each set of
// layers through a program of its own, which takes on the uniforms set on
// the shader before; one that does not keeps its program and reads the
// flags.
TEST_F(GlobalShaderManagerGL, LayersInUseChooseTheProgramOfAShaderBuiltForThem) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    ASSERT_TRUE(shaders->useShader("chosenLayers"));
    const GLuint general = shaders->getProfile("chosenLayers")->getProgram();
    UniformInterface& uniforms = shaders->getUniformInterface();
    uniforms.setUniformColor(ambientLightUniform, Color(1, 1, 1, 1));
    const struct {
        int enabled[3];
        GLTest::Pixel expected;
    } cases[] = {
        {{1, 0, 1}, rgb(255, 0, 255)},
        {{0, 1, 0}, rgb(0, 255, 0)},
        {{0, 0, 0}, rgb(0, 0, 0)},
        {{1, 0, 1}, rgb(255, 0, 255)},  // built once, chosen again
    };
    std::vector<GLuint> programs;
    for (const auto& c : cases) {
        // Three flags, one for each layer, choose which program the current shader draws with.
        shaders->useTextureLayers(c.enabled);
        EXPECT_TRUE(shaders->useShader("chosenLayers"));  // still the shader asked for
        // A shader built per layer set never draws with its general program once layers are
        // chosen.
        EXPECT_NE(currentProgram(), general);
        programs.push_back(currentProgram());
        GLTest::drawPixelQuad(0, 0, 64, 64);
        EXPECT_EQ(GLTest::readPixel(10, 10), c.expected);
    }
    EXPECT_NE(programs[0], programs[1]);
    // The first and last cases ask for the same set and must get the very same program back, so a
    // variant is built once and reused.
    EXPECT_EQ(programs[0], programs[3]);
    // Set while a layer program is in use, a uniform reaches the next one.
    uniforms.setUniformColor(ambientLightUniform, Color(0, 1, 1, 1));
    const int colorAndGlow[3] = {1, 1, 0};
    shaders->useTextureLayers(colorAndGlow);
    GLTest::drawPixelQuad(0, 0, 64, 64);
    EXPECT_EQ(GLTest::readPixel(10, 10), rgb(0, 255, 0));

    ASSERT_TRUE(shaders->useShader("layers"));
    const GLuint layers = currentProgram();
    // The layers shader has no per-set build, so its program stays in use and the flags go in as a
    // uniform array instead.
    shaders->useTextureLayers(colorAndGlow);
    EXPECT_EQ(currentProgram(), layers);
    GLint flag = 0;
    glGetUniformiv(layers, glGetUniformLocation(layers, "textureEnabled[1]"), &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlobalShaderManagerGL, RebuiltProgramIsPutInUseAgain) {
    ASSERT_TRUE(shaders->loadShaderList(shaderList));
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    std::shared_ptr<ShaderProfile> flat = shaders->getProfile("flatLighting");

    // After the release the profile has no program, and the interface reports -1 for its uniforms.
    ASSERT_TRUE(openGL->releaseAll());
    EXPECT_FALSE(flat->hasProgram());
    EXPECT_EQ(shaders->getUniformInterface().getUniformLocation(lightRadiusUniform), -1);
    ASSERT_TRUE(openGL->recreateAll());
    ASSERT_TRUE(flat->hasProgram());
    EXPECT_GE(flat->getUniformLocation(lightRadiusUniform), 0);

    // Still current by name, but its new program must be the one GL uses.
    glUseProgram(0);
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    EXPECT_EQ(currentProgram(), flat->getProgram());
}

TEST_F(GlobalShaderManagerGL, ProfileWhoseRebuildFailsIsAbsent) {
    GLTest::TempDir dir;
    std::string vertex, fragment;
    // The tint sources are copied to a temporary directory, so the fragment file can be
    // overwritten before the rebuild.
    ASSERT_TRUE(readShaderSource(shaderDir + "/sub/tint.vert", vertex));
    ASSERT_TRUE(readShaderSource(shaderDir + "/sub/tint.frag", fragment));
    std::ofstream(dir.file("v.vert")) << vertex;
    std::ofstream(dir.file("f.frag")) << fragment;
    ASSERT_TRUE(shaders->addProfile("temporary", dir.file("f.frag"), dir.file("v.vert")));
    ASSERT_TRUE(shaders->useShader("temporary"));

    openGL->releaseAll();
    // The replacement uses an undeclared identifier, so recompiling fails.
    std::ofstream(dir.file("f.frag")) << "#version 120\nvoid main() { gl_FragColor = oops; }\n";
    openGL->recreateAll();
    // A failed rebuild leaves the profile without a program. The manager then treats it as
    // unusable and drops it as the current shader.
    EXPECT_FALSE(shaders->getProfile("temporary")->hasProgram());
    EXPECT_EQ(shaders->getUniformInterface().getUniformLocation(ambientLightUniform), -1);
    EXPECT_FALSE(shaders->useShader("temporary"));
    EXPECT_FALSE(shaders->hasCurrentShader());
    EXPECT_EQ(currentProgram(), 0u);
}

TEST_F(GlobalShaderManagerGL, OversizedSourceIsNotRead) {
    GLTest::TempDir dir;
    // One byte more than ShaderProgram::maxSourceBytes is enough to be rejected.
    std::ofstream(dir.file("huge.frag")) << std::string(ShaderProgram::maxSourceBytes + 1, ' ');
    std::string text = "kept";
    EXPECT_FALSE(readShaderSource(dir.file("huge.frag"), text));
    // On refusal the output string is left as it was.
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(shaders->addProfile("huge", dir.file("huge.frag"), shaderDir + "/flat.vert"));
}

}  // namespace

namespace {

TEST_F(GlobalShaderManagerGL, CompileOutputIsKeptOnlyWhenAskedFor) {
    // Settings are read from a file that does not exist, and with them the compile log is expected
    // to stay empty.
    auto settings = std::make_shared<Project::Setting::SettingManager>("no such config.ini");
    Project::Setting::SettingManager::setInstance(settings);
    ShaderProfile quiet("quiet", shaderDir + "/broken.frag", shaderDir + "/flat.vert");
    EXPECT_FALSE(quiet.hasProgram());
    EXPECT_EQ(quiet.getInfoLog(), "");
    for (int i = 0; i < ShaderProfile::locationCount; ++i) EXPECT_EQ(quiet.getLocation(i), -1);

    // With shader.compileoutput set to 1, the failed compile's log is kept.
    settings->set("shader.compileoutput", Project::Setting::SettingValue(1));
    ShaderProfile verbose("verbose", shaderDir + "/broken.frag", shaderDir + "/flat.vert");
    EXPECT_FALSE(verbose.hasProgram());
    EXPECT_NE(verbose.getInfoLog(), "");
    // Removes the global settings instance, so later tests do not see this one.
    Project::Setting::SettingManager::setInstance(std::shared_ptr<Project::Setting::SettingManager>());
}

}  // namespace
