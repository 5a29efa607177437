/*
 * Holds the parts that a car is built from: heading and path, hidden counter, colour and idle
 * animation. The grid heading and the node's rotation are set together from the object type, and
 * the counter and the model take turns at being shown.
 */
#include "modes/unpuzzle/objects/CarParts.h"

#include "core/config/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Text3D.h"
#include "engine/tween/Tweens.h"
#include "modes/driveout/DriveOutConfig.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "modes/unpuzzle/grid/GridRules.h"
#include "zoomjam/grid/DrivePath.h"

namespace Vorn::Unpuzzle {

void CarInfo::SetCarDirection(ObjectType carDir) {
    vectorCarDirection = GetHeading(carDir);
    SetCarDirection(Vec3(vectorCarDirection, 0));
}

std::vector<Vec3> CarInfo::GetMovePath() const {
    return Zoomjam::GetMovePath(path);
}

float CarInfo::GetPathLength() const {
    float length = 0;
    // Starting at 1 gives 0 for an empty path or a single point.
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

void CarInfo::SetCarHidden(int number) {
    hiddenCount = number;
    hideText->SetText(std::to_string(hiddenCount));
    // This undoes the car's own turn, so that the number stands upright.
    hideObject->SetLocalEulerAngles({0, GetNode().LocalEulerAngles().z, 0});
    ShowCounter(true);
}

void CarInfo::OnStartMoveCarWhileHidden(const Action& onReveal) {
    // A count of 0 stays 0 instead of going negative. From 2 it drops to 1 and the car stays
    // hidden; from 1 it reaches 0 and the car is revealed.
    hiddenCount = std::max(hiddenCount, 1) - 1;
    hideText->SetText(std::to_string(hiddenCount));
    if (hiddenCount > 0)
        return;
    Invoke(onReveal);
    ShowCounter(false);
}

void CarInfo::ShowCounter(bool isShown) {
    hideObject->SetActive(isShown);
    model->SetActive(!isShown);
}

void CarSkin::RandomCarColor(int seed) {
    m_CurrentMaterial = GetDriveOutConfig().carMaterials.GetRandom(seed);
    m_MeshRenderer->SetMaterial(m_CurrentMaterial);
}

void CarSkin::Blink(float delay) {
    Tweens::NewSequence(*this)
        .SetId(GetNode().Name() + "Blink")
        .AppendInterval(delay)
        .AppendCallback([this] { m_MeshRenderer->SetMaterial(GetUnpuzzleConfig().blinkMaterial); })
        .AppendInterval(0.2f)
        .AppendCallback([this] { m_MeshRenderer->SetMaterial(m_CurrentMaterial); });
}

void CarAnimation::Init() {
    m_Animator->speed = 0.8f;
    m_Animator->Play("VehicleIdle", Random::Value());
}

} // namespace Vorn::Unpuzzle
