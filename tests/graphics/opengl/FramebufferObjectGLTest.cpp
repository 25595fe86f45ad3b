// The off-screen render target on a real context: drawing into it, reading
// back, resizing and surviving a release.
#include "graphics/opengl/GLTestSupport.h"

#include "graphics/opengl/FramebufferObject.h"
#include "graphics/opengl/GLFunctions.h"

using namespace Project::OpenGL;
using GLTest::readPixel;
using GLTest::rgb;

namespace {

// Builds on the shared window fixture, so each test starts with the default framebuffer bound,
// identity matrices and a black window.
class FramebufferObjectGL : public GLTest::GLWindowTest {
protected:
    // Every attachment here uses edge-clamped wrapping on both axes with linear and nearest
    // filtering.
    static TextureParameters clampedLinear() {
        return TextureParameters(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR, GL_NEAREST, false);
    }

    // Reads the level-0 size of a slot's texture, then unbinds it so later drawing does not sample
    // it.
    static void textureSize(const FramebufferObject& buffer, int slot, int& width, int& height) {
        buffer.bindTexture(slot, GL_TEXTURE_2D);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
};

TEST_F(FramebufferObjectGL, RendersIntoItsColourTextureAndReadsBack) {
    FramebufferObject buffer;
    EXPECT_FALSE(buffer.attachTexture(0, GL_RGB, clampedLinear()));  // no framebuffer yet
    buffer.create();
    // The size is set before attaching, so the colour texture is created at 32 x 16.
    buffer.setSize(32, 16);
    ASSERT_TRUE(buffer.attachTexture(0, GL_RGB, clampedLinear()));
    ASSERT_TRUE(buffer.bind(GL_FRAMEBUFFER_EXT));
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));

    // The viewport matches the buffer, and the orthographic projection (multiplied onto the
    // identity set up for the test) makes one unit one pixel; the quad from x 0 to 16 therefore
    // fills exactly the left half, and the rest keeps the blue clear colour.
    glViewport(0, 0, 32, 16);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 32, 0, 16, -1, 1);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);  // the left half red
    glVertex2d(0, 0);
    glVertex2d(0, 16);
    glVertex2d(16, 16);
    glVertex2d(16, 0);
    glEnd();
    EXPECT_EQ(readPixel(4, 8), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(28, 8), rgb(0, 0, 255));

    // The same pixels are in the attached texture, and the window is untouched.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    // With the window framebuffer bound again, the texture holds the rendered pixels while the
    // window still shows its black clear colour.
    buffer.bindTexture(0, GL_TEXTURE_2D);
    int width = 0, height = 0;
    std::vector<unsigned char> texels = GLTest::readBoundTexture(width, height);
    ASSERT_EQ(width, 32);
    ASSERT_EQ(height, 16);
    EXPECT_EQ(GLTest::texel(texels, width, 4, 8), rgb(255, 0, 0));
    EXPECT_EQ(GLTest::texel(texels, width, 28, 8), rgb(0, 0, 255));
    EXPECT_EQ(readPixel(4, 8), rgb(0, 0, 0));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A buffer never given a size attaches its texture at 800 x 600.
TEST_F(FramebufferObjectGL, ResizingFollowsOnlyRealChanges) {
    FramebufferObject buffer;
    buffer.create();
    ASSERT_TRUE(buffer.attachTexture(0, GL_RGB, clampedLinear()));
    int width = 0, height = 0;
    textureSize(buffer, 0, width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    // The same size keeps the very texture; a new size replaces it.
    GLuint before = buffer.getTextureName(0);
    buffer.setSize(800, 600);
    EXPECT_EQ(buffer.getTextureName(0), before);
    // Only the viewport's width and height are taken; its 5, 5 offset does not matter.
    buffer.setSizeFromViewport(Viewport(5, 5, 40, 30));
    ASSERT_TRUE(buffer.hasTexture(0));
    // Slot 1 was never attached, so it stays empty after the resize.
    EXPECT_FALSE(buffer.hasTexture(1));
    textureSize(buffer, 0, width, height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);
}

// Releasing drops the framebuffer and its textures; recreating rebuilds only the slots that were
// attached, and at 0 x 0, so a setSize is needed before the buffer is complete again.
TEST_F(FramebufferObjectGL, ReleaseAndRecreateRebuildsTheSameSlotsAtZeroSize) {
    FramebufferObject buffer;
    buffer.create();
    ASSERT_TRUE(buffer.attachTexture(0, GL_RGB, clampedLinear()));
    buffer.releaseGLResources();
    EXPECT_FALSE(buffer.hasFramebuffer());
    EXPECT_FALSE(buffer.hasTexture(0));

    buffer.recreateGLResources();
    ASSERT_TRUE(buffer.hasFramebuffer());
    ASSERT_TRUE(buffer.hasTexture(0));
    EXPECT_FALSE(buffer.hasTexture(1));
    EXPECT_EQ(buffer.getWidth(), 0);
    EXPECT_EQ(buffer.getHeight(), 0);

    buffer.setSize(800, 600);
    int width = 0, height = 0;
    textureSize(buffer, 0, width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    ASSERT_TRUE(buffer.bind(GL_FRAMEBUFFER_EXT));
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);

    // A framebuffer that never existed rebuilds nothing.
    FramebufferObject unused;
    // Release and recreate on a buffer without create() leave it with no framebuffer.
    unused.releaseGLResources();
    unused.recreateGLResources();
    EXPECT_FALSE(unused.hasFramebuffer());
}

TEST_F(FramebufferObjectGL, DepthAttachmentsTakeTheirOwnFormats) {
    FramebufferObject buffer;
    buffer.create();
    buffer.setSize(16, 16);
    EXPECT_TRUE(buffer.attachTexture(0, GL_RGBA, clampedLinear()));
    // The depth-stencil texture goes into slot 3, and with colour in slot 0 the buffer is
    // complete.
    EXPECT_TRUE(buffer.attachTexture(3, GL_DEPTH_STENCIL, clampedLinear()));
    ASSERT_TRUE(buffer.bind(GL_FRAMEBUFFER_EXT));
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);

    // A format GL refuses leaves the slot empty and reports it.
    EXPECT_FALSE(buffer.attachTexture(1, GL_RGBA8, clampedLinear()));
    EXPECT_FALSE(buffer.hasTexture(1));
    // The refused attach leaves no GL error pending for later calls.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The modelview matrix built by applyTransform is compared with Transform2D::applyToPoint on three
// points for four transforms, from identity through scaled, mirrored and rotated ones.
TEST_F(FramebufferObjectGL, ApplyTransformScalesRotatesScalesGloballyThenTranslates) {
    using Project::Math::Angle;
    using Project::Math::Transform2D;
    using Project::Math::Vector2;
    const Transform2D transforms[] = {
        Transform2D(),
        Transform2D(Vector2(3, -2), Vector2(1, 1), Vector2(1, 1), Angle(0.0)),
        Transform2D(Vector2(3, -2), Vector2(2, 0.5), Vector2(-1, 3), Angle(0.7)),
        Transform2D(Vector2(0, 0), Vector2(-1, 1), Vector2(1, 1), Angle(2.0)),
    };
    const Vector2 points[] = {Vector2(0, 0), Vector2(1, 0), Vector2(0.5, -2)};
    for (const Transform2D& transform : transforms) {
        glMatrixMode(GL_MODELVIEW);
        // Loading identity first leaves only this transform on the matrix.
        glLoadIdentity();
        applyTransform(transform);
        GLdouble m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (const Vector2& p : points) {
            Vector2 expected = transform.applyToPoint(p);
            // GL stores the matrix column-major, so x' = m[0]·x + m[4]·y + m[12] and y' = m[1]·x +
            // m[5]·y + m[13].
            EXPECT_NEAR(m[0] * p.x() + m[4] * p.y() + m[12], expected.x(), 1e-5);  // GL keeps floats
            EXPECT_NEAR(m[1] * p.x() + m[5] * p.y() + m[13], expected.y(), 1e-5);  // GL keeps floats
        }
    }
    // The modelview matrix is reset so later code does not inherit the last transform.
    glLoadIdentity();
}

}  // namespace
