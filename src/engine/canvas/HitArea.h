#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// Takes the taps on its rectangle and draws nothing.
class HitArea final : public Graphic {
protected:
    void BuildMesh(UIMesh&, const Rect&) override {}
};

} // namespace Engine
