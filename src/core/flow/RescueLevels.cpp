/*
 * Converts between saga levels and rescue level numbers, using the sorted list up to its last
 * entry and a fixed interval after it.
 */
#include "core/flow/RescueLevels.h"

#include <algorithm>

namespace Vorn::RescueLevels {
namespace {

constexpr int COUNT = LISTED.size();
constexpr int LAST = LISTED.back();
constexpr int INTERVAL = 5;

} // namespace

bool IsAt(int sagaLevel) {
    return sagaLevel > LAST ? (sagaLevel - LAST) % INTERVAL == 0 : std::ranges::binary_search(LISTED, sagaLevel);
}

int SagaLevelOf(int number) {
    // Number 5 is the first past the list and stands at 29 + 5 = 34. Numbers below 1 are read as
    // 1.
    return number > COUNT ? LAST + (number - COUNT) * INTERVAL : LISTED[std::max(number, 1) - 1];
}

int NextNumberAt(int sagaLevel) {
    if (sagaLevel > LAST)
        return COUNT + (sagaLevel - LAST) / INTERVAL + 1;
    return static_cast<int>(std::ranges::lower_bound(LISTED, sagaLevel) - LISTED.begin()) + 1;
}

} // namespace Vorn::RescueLevels
