#pragma once

#include "zoomjam/grid/Cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Zoomjam {

/// A whole number with an optional sign and surrounding spaces, or nothing when the text is not one.
std::optional<int> ParseWholeNumber(std::string_view text);

/// One cell of a level grid, split into its pieces at every '-'. The readers throw LevelError, naming the cell, when
/// a piece is missing or is not what it should be.
struct CellCode {
    CellCode(std::string_view cellData, Cell cell);

    const std::string& Piece(size_t index) const;
    const std::string& Facing(size_t index) const;
    int Integer(size_t index) const;
    float Number(size_t index) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    std::string text;
    Cell gridPos;
    /// Never empty: the first says which object stands here, the last which road lies here.
    std::vector<std::string> pieces;
};

} // namespace Vorn::Zoomjam
