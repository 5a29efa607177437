#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"

#include <vector>

namespace Vorn::MathHelper {

// None of the three interpolations clamps.
float Lerp(float from, float to, float rel);
float InvLerp(float from, float to, float value);
float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value);

/// max wins when the bounds are crossed.
int ClampInt(int value, int min, int max);
/// Wraps values from `from` upwards into [from, to]. A value below `from` does not wrap up.
int RepeatInt(int from, int to, int value);
int RepeatInt(int length, int value);

Vec3 MultiplyVector(Vec3 a, Vec3 b);
Vec3 DivideVector(Vec3 a, Vec3 b);

/// Seeds the engine's global random, which the index choices below draw from.
void SetRandomSeed(int seed);
/// An index, each as likely as its ratio. Without a positive ratio, any index below itemLength.
int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);
int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength);
/// An index below itemCount that listUsed does not hold. Throws std::out_of_range when there is none.
int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);

/// Rounds positive halves up and negative halves to even.
int RoundCeilToInt(float value);
int RoundCeilToIntGreaterZero(float value);

} // namespace Vorn::MathHelper
