#include "engine/base/Log.h"
#include "engine/platform/host/DesktopMain.h"
#include "scene/Product.h"
#include "scene/Scene.h"

int main() {
    // The services announce their ids and versions as warnings. Those belong in the support log and the console's log
    // viewer; a player's terminal hears only of what went wrong.
    if (!ZOOMJAM_EDITOR)
        Engine::Log::SetEcho(Engine::LogLevel::Error);
    return Engine::RunOnDesktop(Vorn::GameProduct(), ZOOMJAM_EDITOR, Vorn::BuildScene, Vorn::SceneModels());
}
