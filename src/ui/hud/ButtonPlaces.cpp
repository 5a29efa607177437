#include "ui/hud/ButtonPlaces.h"

#include <algorithm>
#include <cmath>

namespace Vorn {
namespace {

/// The stretches of `room` that nothing blocks, left to right.
std::vector<Span> FreeSpans(Span room, std::span<const Span> blocked) {
    std::vector<Span> sorted(blocked.begin(), blocked.end());
    std::ranges::sort(sorted, {}, &Span::from);
    std::vector<Span> free;
    float start = room.from;
    for (const Span& block : sorted) {
        if (start >= room.to)
            break;
        if (block.from > start)
            free.push_back({start, std::min(block.from, room.to)});
        start = std::max(start, block.to);
    }
    if (start < room.to)
        free.push_back({start, room.to});
    return free;
}

/// How much smaller the buttons get at each try.
constexpr float SHRINK_STEP = 0.05f;

struct Search {
    ButtonRow row;
    const std::vector<Span>& free;
    std::vector<float> usual;
    std::vector<float> places;
    std::optional<std::vector<float>> best;
    float bestCost = INFINITY;

    /// Puts buttons `first` onwards into the free spans from `span` onwards, with `cost` spent on those before.
    void From(int first, size_t span, float cost) {
        if (cost >= bestCost)
            return;
        if (first == row.count) {
            best = places;
            bestCost = cost;
            return;
        }
        if (span == free.size())
            return;
        From(first, span + 1, cost);
        for (int count = 1; first + count <= row.count; ++count) {
            const std::optional<float> groupCost = PlaceGroup(first, count, free[span]);
            if (!groupCost)
                break;
            From(first + count, span + 1, cost + *groupCost);
        }
    }

    /// Stands `count` buttons from `first` on close together in the span, as near their usual places as it lets them;
    /// nothing when they do not fit.
    std::optional<float> PlaceGroup(int first, int count, Span span) {
        const float length = span.to - span.from;
        const float spare = length - static_cast<float>(count) * row.width;
        const float gap = count > 1 ? std::min(row.gap, spare / static_cast<float>(count - 1)) : 0;
        if (spare < 0 || (count > 1 && gap < row.minGap))
            return std::nullopt;
        const float pitch = row.width + gap;
        const float half = (static_cast<float>(count) * row.width + static_cast<float>(count - 1) * gap) / 2;
        float middle = 0;
        for (int i = first; i < first + count; ++i)
            middle += usual[i] / static_cast<float>(count);
        // A group that just fits may come out a rounding error wider than its span.
        const float lowest = span.from + half, highest = span.to - half;
        middle = lowest <= highest ? std::clamp(middle, lowest, highest) : (span.from + span.to) / 2;
        float cost = 0;
        for (int i = 0; i < count; ++i) {
            places[first + i] = middle + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * pitch;
            cost += std::abs(places[first + i] - usual[first + i]);
        }
        return cost;
    }
};

std::optional<std::vector<float>> PlaceAtWidth(const ButtonRow& row, const std::vector<Span>& free) {
    Search search{row, free, std::vector<float>(row.count), std::vector<float>(row.count), {}, INFINITY};
    for (int i = 0; i < row.count; ++i)
        search.usual[i] = (static_cast<float>(i) - static_cast<float>(row.count - 1) / 2) * (row.width + row.gap);
    search.From(0, 0, 0);
    return search.best;
}

} // namespace

std::optional<ButtonPlaces> PlaceButtons(const ButtonRow& row, Span room, std::span<const Span> blocked) {
    const std::vector<Span> free = FreeSpans(room, blocked);
    ButtonRow smaller = row;
    for (int step = 0;; ++step) {
        smaller.width = row.width * (1 - SHRINK_STEP * static_cast<float>(step));
        if (smaller.width < row.minWidth || smaller.width <= 0)
            return std::nullopt;
        if (std::optional<std::vector<float>> middles = PlaceAtWidth(smaller, free))
            return ButtonPlaces{std::move(*middles), smaller.width};
    }
}

} // namespace Vorn
