#include "engine/platform/host/DesktopMain.h"

#include "engine/base/Log.h"
#include "engine/platform/host/Application.h"
#include "engine/platform/host/DesktopPlatform.h"
#include "engine/platform/host/OutsideQuit.h"
#include "engine/render/Models.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

/// The world runs a frame in every turn, but a picture that would not change is neither drawn nor shown, and the
/// turn then only waits for the next, or for input.
void RunFrames(DesktopPlatform& platform, Application& application) {
    double last = platform.Seconds();
    while (!platform.quitRequested) {
        platform.PollEvents();
        const double now = platform.Seconds();
        application.Advance(now - std::exchange(last, now));
        if (platform.isPaused || OutsideQuit::IsDisplayLost())
            continue;
        const bool hasChanged = application.Prepare();
        if (platform.TakeLostPicture() || hasChanged) {
            platform.BeginFrame();
            application.DrawPrepared();
            platform.EndFrame();
        } else {
            platform.Rest();
        }
    }
}

} // namespace

int RunOnDesktop(const Product& product, bool isEditor, const Action& buildScene,
                 std::vector<std::string> sceneModels) {
    try {
        // Before the window opens, so that a signal that comes while the game starts is not lost either.
        OutsideQuit::CatchSignals();
        Models::Ahead models(std::move(sceneModels));
        DesktopPlatform platform(product, isEditor);
        Application application([&] {
            models.Hand();
            buildScene();
        });
        RunFrames(platform, application);
        application.Quit();
        // Everything that lasts is saved now. Taking the world, the window and the sound device down piece by piece
        // would keep the player waiting longer than opening them did; the system frees them at once.
        std::fflush(nullptr);
        OutsideQuit::EndProcess();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
