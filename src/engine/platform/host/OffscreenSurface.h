#pragma once

#include "engine/platform/host/GlWindow.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// Something to draw on that needs no display: while it exists, it is the default framebuffer of the current context.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);

    /// Waits until everything asked for has been rasterised.
    void Finish() const;
    /// Opaque RGBA, bottom row first.
    std::vector<uint8_t> ReadPixels() const;
    void SavePng(const std::filesystem::path& path) const;

private:
    GlWindow m_Window;
    int m_Width;
    int m_Height;
};

} // namespace Engine
