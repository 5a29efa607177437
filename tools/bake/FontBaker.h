#pragma once

#include <filesystem>

namespace Bake {

/// Writes the Latin letters and common signs of a font into `output` as one distance-field page, with an index of
/// their metrics and kerning, so that the game lays out and draws text of any size without opening the font.
void BakeFont(const std::filesystem::path& font, const std::filesystem::path& output);

} // namespace Bake
