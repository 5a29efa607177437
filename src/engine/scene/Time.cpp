/*
 * Keeps the running world's clocks together in one `Global`. `BeginFrame` moves them all on, and
 * the getters read what it left, so the values hold still within a frame.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Global.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Clocks {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, drawnFrameDelta = 0, scale = 1;
    int64_t frameCount = 0;
};

} // namespace

float Delta() {
    return Global<Clocks>().delta;
}

float RealDelta() {
    return Global<Clocks>().realDelta;
}

float DrawnFrameDelta() {
    return Global<Clocks>().drawnFrameDelta;
}

double Now() {
    return Global<Clocks>().now;
}

double RealNow() {
    return Global<Clocks>().realNow;
}

int64_t FrameCount() {
    return Global<Clocks>().frameCount;
}

float Scale() {
    return Global<Clocks>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0: game time can stop but not run backwards.
    Global<Clocks>().scale = std::max(scale, 0.f);
}

// `skipped` reaches the real clocks alone. At scale 0.5, a frame of 0.016 with 1 skipped adds
// 0.008 to `now` and 1.016 to `realNow`.
void BeginFrame(double seconds, double skipped, double drawnFrameSeconds) {
    auto& clocks = Global<Clocks>();
    clocks.delta = static_cast<float>(seconds * clocks.scale);
    clocks.realDelta = static_cast<float>(seconds + skipped);
    clocks.drawnFrameDelta = static_cast<float>(drawnFrameSeconds);
    clocks.now += seconds * clocks.scale;
    clocks.realNow += seconds + skipped;
    ++clocks.frameCount;
}

} // namespace Engine::Time
