#include "engine/platform/host/DesktopMain.h"
#include "scene/Product.h"
#include "scene/Scene.h"

int main() {
    return Engine::RunOnDesktop(Vorn::GameProduct(), ZOOMJAM_EDITOR, Vorn::BuildScene);
}
