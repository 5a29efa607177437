/*
 * Produces a fixed sequence per seed from a table of 55 numbers, whose slot 0 stays unused. The
 * constructor fills and mixes the table; each raw draw then subtracts one slot from another and
 * stores the result back, and the ranged draws scale such a draw.
 */
#include "core/random/SubtractiveGenerator.h"

#include "engine/platform/Random.h"

#include <cstdlib>
#include <stdexcept>

namespace Vorn {
namespace {

/// a - b in wrapping 32-bit arithmetic, lifted by MBIG when negative. Large seeds do overflow here.
int32_t Difference(int32_t a, int32_t b) {
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    return difference < 0 ? difference + SubtractiveGenerator::MBIG : difference;
}

int32_t NextIndex(int32_t index) {
    return index == 55 ? 1 : index + 1;
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator() : SubtractiveGenerator(Random::Range(0, MBIG)) {}

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The lowest int has no positive counterpart for std::abs, so MBIG stands in. A seed and its
    // negative give the same sequence.
    int32_t mj = MSEED - (seed < -MBIG ? MBIG : std::abs(seed));
    int32_t mk = 1;
    seedArray[55] = mj;
    for (int i = 1; i < 55; ++i) {
        const int ii = 21 * i % 55;
        seedArray[ii] = mk;
        mk = Difference(mj, mk);
        mj = seedArray[ii];
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= 55; ++i)
            seedArray[i] = Difference(seedArray[i], seedArray[1 + (i + 30) % 55]);
}

int32_t SubtractiveGenerator::Next() {
    inext = NextIndex(inext);
    inextp = NextIndex(inextp);
    const int32_t value = Difference(seedArray[inext], seedArray[inextp]);
    // MBIG itself is lowered by one so that NextDouble stays below 1.
    return seedArray[inext] = value == MBIG ? MBIG - 1 : value;
}

int32_t SubtractiveGenerator::Next(int32_t max) {
    if (max < 0)
        throw std::invalid_argument("max must not be negative");
    return Next(0, max);
}

int32_t SubtractiveGenerator::Next(int32_t min, int32_t max) {
    if (min > max)
        throw std::invalid_argument("min must not be greater than max");
    const int64_t range = int64_t{max} - min;
    double fraction = 0;
    if (range <= MBIG) {
        fraction = NextDouble();
    } else {
        // One draw has too few values for such a range, so a second one supplies a sign.
        const double magnitude = Next();
        // The sum runs from 0 to 4294967292, so the fraction stays below 1. The magnitude has to
        // be drawn before the sign.
        fraction = ((Next() % 2 == 0 ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
    }
    // Cutting off the decimals before adding min rounds towards min: from -3 to 3, a fraction of
    // 0.25 gives 1.5, then 1, then -2.
    return static_cast<int32_t>(static_cast<int64_t>(fraction * static_cast<double>(range)) + min);
}

double SubtractiveGenerator::NextDouble() {
    return Next() * (1.0 / MBIG);
}

} // namespace Vorn
