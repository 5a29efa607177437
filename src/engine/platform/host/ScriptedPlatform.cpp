/*
 * Sets up a platform from settings, moves its clocks by hand and imitates a restart within one
 * process.
 */
#include "engine/platform/host/ScriptedPlatform.h"

namespace Engine {

ScriptedPlatform::ScriptedPlatform(const ScriptedSettings& settings)
    : Platform(settings.product, settings.dataFolder.empty() ? Path() : settings.dataFolder) {
    display.width = settings.width;
    display.height = settings.height;
    randomState = settings.seed;
    device.isEditor = settings.isEditor;
}

void ScriptedPlatform::Pass(double seconds) {
    m_Seconds += seconds;
    wallClock = wallClock.AddSeconds(seconds);
}

void ScriptedPlatform::Relaunch() {
    // The old object goes without a Flush, and its entry checks go too: set them again before the
    // first access.
    preferences = PreferenceFile(dataFolder);
    input = {};
    haptics = {};
    targetFrameRate = 0;
    quitRequested = isPaused = false;
    hasFocus = true;
}

} // namespace Engine
