/*
 * Draws into a window that is never shown and copies the result out through ReadPixels, which
 * SavePng turns into a PNG.
 */
#include "engine/platform/host/OffscreenSurface.h"

#include "engine/base/DriverChecks.h"
#include "engine/platform/Files.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

namespace Engine {

constexpr int CHANNELS = 4;

OffscreenSurface::OffscreenSurface(int width, int height)
    : m_Window(GlWindow::Kind::Offscreen, "", width, height), m_Width(width), m_Height(height) {}

void OffscreenSurface::Finish() const {
    glFinish();
}

std::vector<uint8_t> OffscreenSurface::ReadPixels() const {
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(m_Width) * m_Height * CHANNELS);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DriverChecks::RequireMemory(pixels.data(), pixels.size(), "glReadPixels");
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Whatever alpha the drawing left behind is replaced, so the image is opaque.
    for (size_t alpha = CHANNELS - 1; alpha < pixels.size(); alpha += CHANNELS)
        pixels[alpha] = 255;
    return pixels;
}

void OffscreenSurface::SavePng(const std::filesystem::path& path) const {
    const std::vector<uint8_t> pixels = ReadPixels();
    const int stride = m_Width * CHANNELS;
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    std::string file;
    // OpenGL's rows run upwards and PNG's downwards, so writing starts at the last row with a
    // negative stride: for 2 by 3 pixels, at bytes 16, 8 and 0.
    stbi_write_png_to_func(append, &file, m_Width, m_Height, CHANNELS, &pixels[pixels.size() - stride], -stride);
    Files::Write(path, file);
}

} // namespace Engine
