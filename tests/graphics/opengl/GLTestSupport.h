#pragma once

// Shared by the gl tests of the graphics folders: a window with a GL
// context (Mesa under Xvfb, no multisampling), pixel read-back, and small
// images written on the spot (PNG with alpha, BMP through SDL).

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace GLTest {

const int windowSize = 64;

// Opens the window once per test suite; every test starts from a cleared
// screen, identity matrices, no texture, no program and no blending.
class GLWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        openWindow(windowSize, windowSize);
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    static void openWindow(int width, int height) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        ASSERT_NE(SDL_SetVideoMode(width, height, 0, SDL_OPENGL), nullptr) << SDL_GetError();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        pinGLDriver();
    }

    // The Mesa driver is unloaded when SDL closes the display, and what it
    // keeps until exit then shows up as leaks of an unknown module that no
    // suppression can name. Loading it once more, never to be unloaded,
    // keeps its frames named (tests/support/lsan.supp lists it).
    static void pinGLDriver() {
        dl_iterate_phdr(
            [](struct dl_phdr_info* info, size_t, void*) {
                std::string name = info->dlpi_name ? info->dlpi_name : "";
                if (name.find("_dri.so") != std::string::npos || name.find("libgallium") != std::string::npos) {
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
                return 0;
            },
            nullptr);
    }

    void SetUp() override {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glUseProgram(0);
        for (int unit = 3; unit >= 0; --unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
            glDisable(GL_TEXTURE_2D);
        }
        glDisable(GL_BLEND);
        glViewport(0, 0, windowSize, windowSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

typedef std::array<int, 4> Pixel;

// The RGBA bytes of one pixel of the bound read framebuffer (window pixels,
// origin bottom-left).
inline Pixel readPixel(int x, int y) {
    unsigned char bytes[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    return Pixel{bytes[0], bytes[1], bytes[2], bytes[3]};
}

inline Pixel rgb(int r, int g, int b) { return Pixel{r, g, b, 255}; }

// The RGBA bytes of level 0 of the texture bound to GL_TEXTURE_2D, bottom
// row first.
inline std::vector<unsigned char> readBoundTexture(int& width, int& height) {
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!bytes.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

inline Pixel texel(const std::vector<unsigned char>& bytes, int width, int x, int y) {
    size_t at = (static_cast<size_t>(y) * width + x) * 4;
    return Pixel{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

// A fresh empty directory under the system's temporary directory, removed
// with its contents when the object goes.
class TempDir {
public:
    TempDir() {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        for (int i = 0;; ++i) {
            path = base / ("graphics_test_" + std::to_string(::getpid()) + "_" + std::to_string(i));
            if (std::filesystem::create_directory(path, error)) break;
        }
    }
    ~TempDir() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

namespace detail {

inline uint32_t crc32(const unsigned char* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

inline void writeChunk(std::ofstream& file, const char* type, const std::string& data) {
    std::string chunk(type, 4);
    chunk += data;
    std::string length;
    putBigEndian(length, static_cast<uint32_t>(data.size()));
    std::string crc;
    putBigEndian(crc, crc32(reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size()));
    file << length << chunk << crc;
}

}  // namespace detail

// An 8-bit RGBA PNG from rows given top row first, each pixel as four bytes.
// Stored (uncompressed) deflate blocks keep the writer tiny.
inline void writePng(const std::string& path, int width, int height, const std::vector<Pixel>& pixels) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // filter type none
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) raw += static_cast<char>(pixels[y * width + x][c]);
        }
    }
    std::string zlib("\x78\x01", 2);
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        size_t length = std::min<size_t>(65535, raw.size() - at);
        bool last = at + length >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(length & 0xff);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xff);
        zlib += static_cast<char>((~length >> 8) & 0xff);
        zlib += raw.substr(at, length);
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    detail::putBigEndian(zlib, (b << 16) | a);

    std::string header;
    detail::putBigEndian(header, static_cast<uint32_t>(width));
    detail::putBigEndian(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA

    std::ofstream file(path, std::ios::binary);
    file << std::string("\x89PNG\r\n\x1a\n", 8);
    detail::writeChunk(file, "IHDR", header);
    detail::writeChunk(file, "IDAT", zlib);
    detail::writeChunk(file, "IEND", std::string());
}

// A 24-bit BMP (stored blue, green, red, rows padded to 4 bytes) from rows
// given top row first; the alpha of the pixels is dropped.
inline void writeBmp24(const std::string& path, int width, int height, const std::vector<Pixel>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint32 value = SDL_MapRGB(surface->format, pixels[y * width + x][0], pixels[y * width + x][1],
                                      pixels[y * width + x][2]);
            unsigned char* at = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch + x * 3;
            at[0] = value & 0xff;
            at[1] = (value >> 8) & 0xff;
            at[2] = (value >> 16) & 0xff;
        }
    }
    ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Coordinates in window pixels: (0, 0) is the lower-left corner.
inline void usePixelProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowSize, 0, windowSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Draws the unit-less quad from (x0, y0) to (x1, y1) in window pixels with
// texture coordinates (0, 0) to (1, 1).
inline void drawPixelQuad(double x0, double y0, double x1, double y1) {
    usePixelProjection();
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2d(x0, y0);
    glTexCoord2d(0, 1);
    glVertex2d(x0, y1);
    glTexCoord2d(1, 1);
    glVertex2d(x1, y1);
    glTexCoord2d(1, 0);
    glVertex2d(x1, y0);
    glEnd();
}

}  // namespace GLTest
