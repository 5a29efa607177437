#pragma once

#include "core/GameBehaviour.h"
#include "modes/driveout/DriveOutConfig.h"

namespace Engine {
class MeshRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Vorn::DriveOut {

/// A car's paint, and the symbol on its roof.
class CarSkin : public GameBehaviour {
public:
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<SpriteRenderer> m_Symbol;

    void SetCarColor(ColorType color);
};

/// The bubble in which a car at the wrong exit says which one it wants.
class CarMsg : public GameBehaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> symbol;

    void SetMsgColor(ColorType color);

private:
    void OnEnable() override;
};

} // namespace Vorn::DriveOut
