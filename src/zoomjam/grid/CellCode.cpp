/*
 * Turns the text of one level cell into checked values. The constructor cuts the text at every
 * '-', and the readers fetch a piece by index and convert it. Each reader gets its piece through
 * Piece, so a missing index fails there first, and everything that Fail reports carries the whole
 * cell and its place.
 */
#include "zoomjam/grid/CellCode.h"

#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vorn::Zoomjam {
namespace {

constexpr std::string_view SPACES = " \t\r\n";

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // Text of nothing but spaces becomes empty here, and from_chars then reports an error for it.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    text = text.substr(0, text.find_last_not_of(SPACES) + 1);
    // from_chars takes a minus but no plus, so one plus is dropped by hand. "+-5" keeps its plus
    // and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12A" parses as 12 but stops before the 'A'.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
    return ParseNumber<int>(text);
}

// Starting with one piece keeps the list from being empty, even for empty text. "A--B" gives "A",
// "" and "B", so no piece ever holds a minus sign.
CellCode::CellCode(std::string_view cellData, Cell cell) : text(cellData), gridPos(cell), pieces(1) {
    for (char c : cellData) {
        if (c == '-')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
}

const std::string& CellCode::Piece(size_t index) const {
    if (index >= pieces.size())
        Fail("too few pieces");
    return pieces[index];
}

const std::string& CellCode::Facing(size_t index) const {
    // Called only for its exception on a piece that is no facing letter.
    GetVectorObjectDirection(Piece(index));
    return pieces[index];
}

int CellCode::Integer(size_t index) const {
    const std::optional<int> value = ParseWholeNumber(Piece(index));
    if (!value)
        Fail("not a whole number: " + pieces[index]);
    return *value;
}

float CellCode::Number(size_t index) const {
    const std::optional<float> value = ParseNumber<float>(Piece(index));
    // from_chars also accepts "inf" and "nan", which no caller should have to handle.
    if (!value || !std::isfinite(*value))
        Fail("not a number: " + pieces[index]);
    return *value;
}

void CellCode::Fail(std::string_view problem) const {
    throw LevelError("Cell " + text + " at " + DescribeCell(gridPos) + ": " + std::string(problem));
}

} // namespace Vorn::Zoomjam
