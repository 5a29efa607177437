#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Vorn {

/// A stretch of a line, `from` below `to`.
struct Span {
    float from = 0, to = 0;

    bool operator==(const Span&) const = default;
};

/// The buttons of a row, each `width` wide, that would stand centred on 0 with `gap` between them.
struct ButtonRow {
    int count = 0;
    float width = 0;
    float gap = 0;
    /// The least gap that they may close up to, and the least width that they may shrink to.
    float minGap = 0;
    float minWidth = 0;

    bool operator==(const ButtonRow&) const = default;
};

struct ButtonPlaces {
    /// The middle of each button.
    std::vector<float> middles;
    float width = 0;
};

/// Where the buttons of the row stand when none may cover a stretch of `blocked` and all must lie within `room`. They
/// keep their order and stand as near their usual places as they can: in the usual row when it is clear, else in
/// groups on either side of what they keep off, and only if they must, a little smaller. Nothing when they cannot all
/// find a place.
std::optional<ButtonPlaces> PlaceButtons(const ButtonRow& row, Span room, std::span<const Span> blocked);

} // namespace Vorn
