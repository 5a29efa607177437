#include "engine/platform/Clock.h"

#include "engine/platform/host/Platform.h"

namespace Engine {

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    return Platform::Current().UtcNow();
}

DateTime Clock::ToLocal(DateTime universal) {
    return universal + Platform::Current().ZoneOffset(universal);
}

DateTime Clock::ToUniversal(DateTime local) {
    // The offset belongs to the moment being sought; a first guess at it settles on which side of a summer-time
    // change that moment lies.
    const Platform& platform = Platform::Current();
    return local - platform.ZoneOffset(local - platform.ZoneOffset(local));
}

double Clock::Stopwatch() {
    return Platform::Current().Seconds();
}

} // namespace Engine
