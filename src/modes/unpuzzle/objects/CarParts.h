#pragma once

#include "core/GameBehaviour.h"
#include "engine/render/Material.h"
#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Text3D;
} // namespace Engine

namespace Vorn::Unpuzzle {

/// A car's heading, its way out, and the counter that may hide it. It sits on the car's own node.
class CarInfo : public GameBehaviour {
public:
    /// From where the car met the road round the car park to the exit; empty until then.
    std::vector<Vec3> path;
    /// With y up the screen.
    Vec2i vectorCarDirection{0, 1};
    Ref<Node> model;
    /// Its y axis stands up from the board.
    Ref<Node> hideObject;
    Ref<Text3D> hideText;
    int hiddenCount = 0;

    void SetCarDirection(ObjectType carDir);
    void SetCarDirection(Vec3 direction) { GetNode().SetLocalRotation(GetCarRotation(direction)); }
    static Quat GetCarRotation(Vec3 direction) { return LookRotation(Axis::FORWARD, direction); }

    /// The path with its corners cut.
    std::vector<Vec3> GetMovePath() const;
    float GetPathLength() const;

    void SetCarHidden(int number);
    /// Counts down by one, and at 0 shows the car.
    void OnStartMoveCarWhileHidden(const Action& onReveal);

private:
    void ShowCounter(bool isShown);
};

class CarSkin : public GameBehaviour {
public:
    Ref<MeshRenderer> m_MeshRenderer;

    /// Always the same colour for one seed.
    void RandomCarColor(int seed);
    void Blink(float delay = 0);

private:
    Material m_CurrentMaterial;
};

class CarAnimation : public GameBehaviour {
public:
    Ref<Animator> m_Animator;

    /// Starts to idle, out of step with the other cars.
    void Init();
};

} // namespace Vorn::Unpuzzle
