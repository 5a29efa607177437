#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the anchors of its rectangle on the part of the screen that no notch or system bar covers. Its parent must
/// span the screen.
class SafeArea final : public Component {
public:
    /// A running one does this itself every frame.
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    Rect m_Anchors;
};

} // namespace Engine
