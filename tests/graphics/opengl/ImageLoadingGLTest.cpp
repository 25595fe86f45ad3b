// Image files into textures: orientation, row padding, channel layouts,
// overlays and missing files, read back from the texture itself.
#include "graphics/opengl/GLTestSupport.h"

#include "graphics/opengl/ImageLoading.h"

using namespace Project::OpenGL;
using GLTest::Pixel;
using GLTest::rgb;

namespace {

// GLWindowTest supplies the window and context; each test writes its image files into dir, a
// temporary directory.
class ImageLoadingGL : public GLTest::GLWindowTest {
protected:
    // Loads the file and reads the texture back; the texture is deleted.
    static std::vector<unsigned char> loadAndRead(const std::string& path, int& width, int& height) {
        // Both sizes start at -1 so the checks below fail if loadImageTexture never writes them.
        int32_t loadedWidth = -1, loadedHeight = -1;
        GLuint name = loadImageTexture(path, &loadedWidth, &loadedHeight, TextureParameters());
        EXPECT_NE(name, 0u) << path;
        glBindTexture(GL_TEXTURE_2D, name);
        // readBoundTexture reads whatever texture is bound just above and reports its own width
        // and height, which the loader's sizes are then compared against.
        std::vector<unsigned char> texels = GLTest::readBoundTexture(width, height);
        EXPECT_EQ(loadedWidth, width);
        EXPECT_EQ(loadedHeight, height);
        glBindTexture(GL_TEXTURE_2D, 0);
        // Unbinding and deleting the texture keeps one load from leaving GL state behind for the
        // next.
        glDeleteTextures(1, &name);
        return texels;
    }

    GLTest::TempDir dir;
};

TEST_F(ImageLoadingGL, PngKeepsAlphaAndItsTopRowLandsAtTheTop) {
    // Top row first: red, green, blue / white half transparent, black, clear.
    const std::vector<Pixel> image = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255),
                                      Pixel{255, 255, 255, 128}, rgb(0, 0, 0), Pixel{10, 20, 30, 0}};
    GLTest::writePng(dir.file("image.png"), 3, 2, image);
    int width = 0, height = 0;
    std::vector<unsigned char> texels = loadAndRead(dir.file("image.png"), width, height);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    for (int x = 0; x < 3; ++x) {
        // Texture row 0 is the bottom (t = 0), so in a two-row texture the file's top row,
        // image[0..2], must appear at row 1 and its bottom row at row 0.
        EXPECT_EQ(GLTest::texel(texels, width, x, 1), image[x]) << x;      // t = 1 row
        EXPECT_EQ(GLTest::texel(texels, width, x, 0), image[3 + x]) << x;  // t = 0 row
    }
}

TEST_F(ImageLoadingGL, PaddedAndPalettedBitmapsUploadWithoutSkew) {
    // Width 5: the 24-bit rows are 15 bytes, padded to 16 in file and memory.
    std::vector<Pixel> image;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) image.push_back(rgb(x * 50, y * 100, 255 - x * 40));
    }
    GLTest::writeBmp24(dir.file("padded.bmp"), 5, 3, image);

    // An 8-bit surface with zero masks is palettised; each of its 15 pixels gets its own palette
    // entry set to the matching pixel of image, so both files hold the same picture.
    SDL_Surface* paletted = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, 8, 0, 0, 0, 0);
    ASSERT_NE(paletted, nullptr);
    SDL_Color colors[15];
    for (int i = 0; i < 15; ++i) {
        colors[i].r = image[i][0];
        colors[i].g = image[i][1];
        colors[i].b = image[i][2];
        // Index i goes to row i / 5 and column i % 5, stepping rows by pitch because SDL rows may
        // be padded; for example i = 7 lands at row 1, column 2.
        static_cast<unsigned char*>(paletted->pixels)[(i / 5) * paletted->pitch + i % 5] = i;
    }
    SDL_SetColors(paletted, colors, 0, 15);
    ASSERT_EQ(SDL_SaveBMP(paletted, dir.file("paletted.bmp").c_str()), 0);
    SDL_FreeSurface(paletted);

    for (const char* name : {"padded.bmp", "paletted.bmp"}) {
        int width = 0, height = 0;
        std::vector<unsigned char> texels = loadAndRead(dir.file(name), width, height);
        ASSERT_EQ(width, 5) << name;
        ASSERT_EQ(height, 3) << name;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // File row y (top first) appears at texture row 2 - y; for example y = 0 is
                // checked at texture row 2 and y = 2 at row 0.
                EXPECT_EQ(GLTest::texel(texels, width, x, 2 - y), image[y * 5 + x]) << name << " " << x << "," << y;
            }
        }
    }
}

TEST_F(ImageLoadingGL, OverlayIsBlendedOverTheImageWithItsAlpha) {
    const Pixel clear{0, 0, 0, 0};
    // Loading wall.png also picks up wall_za.png as its overlay, as the blended texels below show.
    GLTest::writePng(dir.file("wall.png"), 2, 2, {rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)});
    // Top-left opaque blue, top-right half-transparent green, bottom clear.
    GLTest::writePng(dir.file("wall_za.png"), 2, 2, {rgb(0, 0, 255), Pixel{0, 255, 0, 128}, clear, clear});
    int width = 0, height = 0;
    std::vector<unsigned char> texels = loadAndRead(dir.file("wall.png"), width, height);
    ASSERT_EQ(width, 2);
    EXPECT_EQ(GLTest::texel(texels, width, 0, 1), rgb(0, 0, 255));
    // Green at alpha 128 over opaque red: red falls to about 255 * (1 - 128 / 255) = 127 and green
    // rises to about 128, while alpha stays 255 from the base image.
    Pixel mixed = GLTest::texel(texels, width, 1, 1);
    EXPECT_NEAR(mixed[0], 127, 2);
    EXPECT_NEAR(mixed[1], 128, 2);
    EXPECT_EQ(mixed[2], 0);
    EXPECT_EQ(mixed[3], 255);
    // Where the overlay is fully clear, the base red comes through unchanged.
    EXPECT_EQ(GLTest::texel(texels, width, 0, 0), rgb(255, 0, 0));
    EXPECT_EQ(GLTest::texel(texels, width, 1, 0), rgb(255, 0, 0));

    // Without an overlay file the image stays as it is.
    GLTest::writePng(dir.file("plain.png"), 1, 1, {rgb(255, 0, 0)});
    texels = loadAndRead(dir.file("plain.png"), width, height);
    EXPECT_EQ(GLTest::texel(texels, width, 0, 0), rgb(255, 0, 0));
}

TEST_F(ImageLoadingGL, UndecodableFileGivesNoTextureAndRestoresTheBinding) {
    GLuint bound = 0;
    // A texture of the test's own is bound first, so that after the loads the test can see the
    // loader put the previous binding back.
    glGenTextures(1, &bound);
    glBindTexture(GL_TEXTURE_2D, bound);
    std::ofstream(dir.file("broken.png")) << "not an image";

    for (const std::string& path : {dir.file("missing.png"), dir.file("broken.png")}) {
        // Sizes preset to 7 and 9 must come back unchanged when loading fails, both for a missing
        // file and for one that cannot be decoded.
        int32_t width = 7, height = 9;
        EXPECT_EQ(loadImageTexture(path, &width, &height, TextureParameters()), 0u) << path;
        EXPECT_EQ(width, 7);
        EXPECT_EQ(height, 9);
    }
    GLTest::writePng(dir.file("good.png"), 1, 1, {rgb(1, 2, 3)});
    // Null size pointers are accepted; this successful load must also leave bound as the current
    // binding.
    GLuint loaded = loadImageTexture(dir.file("good.png"), nullptr, nullptr, TextureParameters());
    EXPECT_NE(loaded, 0u);
    GLint current = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &current);
    EXPECT_EQ(static_cast<GLuint>(current), bound);
    glDeleteTextures(1, &loaded);
    glDeleteTextures(1, &bound);
    // No GL error may be left after the failed and the successful loads.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ImageLoadingGL, ParametersAreAppliedToTheNewTexture) {
    GLTest::writePng(dir.file("one.png"), 1, 1, {rgb(1, 2, 3)});
    // Arguments in order: wrap s, wrap t, min filter, mag filter, and a flag that is false here,
    // meaning no mipmaps per the check below.
    const TextureParameters parameters(GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
                                       false);
    GLuint name = loadImageTexture(dir.file("one.png"), nullptr, nullptr, parameters);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_EDGE);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_MIRRORED_REPEAT);
    // No mipmaps: the mipmapped filter would leave the texture incomplete.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &name);
}

}  // namespace
