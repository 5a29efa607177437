/*
 * Lays a barrier over its run of cells and switches booms, lamps, glows and countdown between open
 * and closed. SetBarrierDataInfo comes first, since it derives the end cell and the boom length.
 * After that the looping clock calls ToggleOpenClose, and each change passes through SetOpenClose.
 * Boom tweens carry TweenMoveID, while the clock and the countdown share TweenRotateID, so pausing
 * that id holds both in step.
 */
#include "zoomjam/objects/Barrier.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Text3D.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/BoardText.h"

namespace Vorn::Zoomjam {
namespace {

constexpr float BOOM_SECONDS = 0.4f;
constexpr float COLLIDER_SCALE_PER_CELL = 1.1f;
constexpr int LAMP_SLOT = 1;

void SetLength(Node& bar, float length) {
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({length, scale.y, scale.z});
}

float UprightAngle(std::string_view facing) {
    return facing == "L" ? 180.0f : facing == "R" ? 0.0f : facing == "U" ? -90.0f : 90.0f;
}

} // namespace

// Needs `gridPos` and `objDirection` to be set already. SetGridOverlap must precede the pillars,
// which use `endGridPos`, and SetSize must precede later toggles, which use `m_BarScaleX`.
void Barrier::SetBarrierDataInfo(const BarrierPlan& plan) {
    const int size = static_cast<int>(plan.listGridOverlap.size());
    SetGridOverlap(size);
    SetSize(plan.isOpen, size);
    SetOpenClose(plan.isOpen, false);
    SetActiveCountdownText();
    const Cell step = GetVectorObjectDirection(objDirection);
    SetPillarToGrid(gridPos, step, *firstPillar);
    // The step is reversed so that inwards again means towards the other pillar.
    SetPillarToGrid(endGridPos, -step, *secondPillar);
}

void Barrier::SetGridOverlap(int objectSize) {
    if (objectSize < 1)
        throw LevelError("A barrier covers at least one cell");
    listGridOverlap = GetRun(gridPos, GetVectorObjectDirection(objDirection), objectSize);
    endGridPos = listGridOverlap.back();
}

float Barrier::GetBarSize(int size) {
    // Any size other than 2, 3 or 4 gets 0.5.
    return size == 2 ? 0.8f : size == 3 ? 1.0f : size == 4 ? 1.6f : 0.5f;
}

void Barrier::SetSize(bool isOpen, int size) {
    m_BarScaleX = GetBarSize(size);
    // A closed boom needs its full length here, because an untweened SetOpenClose only shows or
    // hides it.
    SetLength(*firstBar, isOpen ? 0 : m_BarScaleX);
    SetLength(*secondBar, isOpen ? 0 : m_BarScaleX);
    SetLength(*barCollider, static_cast<float>(size) * COLLIDER_SCALE_PER_CELL);
    // The node sits on the first cell, so the collider moves forwards to the middle of the run:
    // for 3 cells its length is 3.3 and its offset 1.
    barCollider->SetLocalPosition({0, static_cast<float>(size - 1) / 2, 0});
}

void Barrier::SetActiveCountdownText() {
    for (Text3D* text : {txtCountdownGo, txtCountdownStop}) {
        SetActive(text, GetGame().barrierVersion == 2);
        text->GetNode().SetLocalEulerAngles({90, -180, UprightAngle(objDirection)});
    }
}

void Barrier::SetPillarToGrid(Cell cell, Cell innerStep, Node& pillar) {
    // On a road it stands on the cell's outer edge, and on a verge a little way in, by the kerb.
    const ZoomjamLevel& level = GetZoomjamLevel();
    const float inwards = level.IsRoad(cell) ? -0.5f : 0.25f;
    const Vec3 place =
        Lerp(level.GetWorldPosFromGridPos(cell), level.GetWorldPosFromGridPos(cell + innerStep), inwards);
    SetPillarPosition(place, pillar, &pillar == firstPillar.Get() ? *secondPillar : *firstPillar);
}

void Barrier::SetPillarPosition(Vec3 position, Node& pillar, const Node& otherPillar) {
    Vec3 local = pillar.Parent()->ToLocal(position);
    local.y = otherPillar.LocalPosition().y;
    pillar.SetLocalPosition(local);
    pillar.SetActive(true);
}

void Barrier::SetOpenClose(bool isOpen, bool isTween) {
    m_IsOpen = isOpen;
    SetLightMaterial(isOpen);
    SetLightParticle(isOpen);
    SetTweenCountdownText(isOpen, isOpen ? "GO!" : "STOP!", isOpen ? OPEN_DURATION : CLOSE_DURATION);
    // A boom still on its way from the last change must let go first, or two tweens would drive
    // the same scale.
    Tweens::Kill(TweenMoveID());
    for (Node* bar : {firstBar, secondBar}) {
        if (isTween)
            ScaleBar(*bar, isOpen ? 0 : m_BarScaleX, isOpen);
        else
            bar->SetActive(!isOpen);
    }
}

void Barrier::SetLightMaterial(bool isOpen) {
    firstLight->SetMaterial(isOpen ? matLightGreen : matLightRed, LAMP_SLOT);
    secondLight->materials = firstLight->materials;
}

void Barrier::SetLightParticle(bool isOpen) {
    for (ParticleSystem* glow : lightGlowOpen)
        SetActive(glow, isOpen);
    for (ParticleSystem* glow : lightGlowClose)
        SetActive(glow, !isOpen);
}

// Stops both sets of glows, whichever of them is showing.
void Barrier::SetLightStop() {
    for (const auto* glows : {&lightGlowOpen, &lightGlowClose})
        for (ParticleSystem* glow : *glows)
            glow->Stop();
}

void Barrier::SetTweenCountdownText(bool isOpen, std::string_view desc, int countdownTime) {
    if (!ZoomjamElements().Contains(ZoomjamElement::BarrierV2))
        return;
    Text3D& text = isOpen ? *txtCountdownGo : *txtCountdownStop;
    text.SetText(desc);
    // The word takes the first second and the numbers the rest, so the whole fills one phase of
    // the clock. For 5 seconds it shows "GO!" for one, then runs from 4 down to 0 over four, which
    // reads 4, 3, 2, 1 after rounding up.
    const float seconds = static_cast<float>(countdownTime - 1);
    const auto show = [&text](float left) { UpdateCountdownText(text, left); };
    Tweens::NewSequence(text)
        .SetId(TweenRotateID())
        .AppendInterval(1)
        .Append(Tweens::Value(text, seconds, 0, seconds, show).SetEase(Ease::Linear));
}

void Barrier::ScaleBar(Node& bar, float scaleTarget, bool isOpen) {
    // An open boom is inactive, so it must be switched on before it can be seen to grow. One that
    // is opening is hidden only when it has shrunk to nothing.
    bar.SetActive(true);
    const Vec3 scale = bar.LocalScale();
    Tweens::Scale(bar, {scaleTarget, scale.y, scale.z}, BOOM_SECONDS)
        .SetEase(Ease::InQuad)
        .SetId(TweenMoveID())
        .OnComplete([&bar, isOpen] { bar.SetActive(!isOpen); });
}

void Barrier::OnStartToggle() {
    const Action toggle = [this] { ToggleOpenClose(); };
    // The handle is kept because TimeUntilToggle reads the phase from it.
    m_Clock = Tweens::NewSequence(*this)
                  .SetId(TweenRotateID())
                  .AppendInterval(CLOSE_DURATION)
                  .AppendCallback(toggle)
                  .AppendInterval(OPEN_DURATION)
                  .AppendCallback(toggle)
                  .SetLoops(Tween::FOREVER);
}

void Barrier::OnStopToggle() {
    Tweens::Pause(TweenRotateID());
}

void Barrier::ResetTransform() {
    Tweens::Play(TweenRotateID());
}

// A paused clock counts as none and gives infinity too. The phase runs from 0 to 8, closed below
// 3: at 10 seconds elapsed it is 2, leaving 1 until opening, and at 13 it is 5, leaving 3 until
// closing.
float Barrier::TimeUntilToggle() const {
    if (!m_Clock.IsPlaying())
        return INFINITY;
    constexpr float PERIOD = CLOSE_DURATION + OPEN_DURATION;
    const float phase = Repeat(m_Clock.Elapsed(), PERIOD);
    return (phase < CLOSE_DURATION ? CLOSE_DURATION : PERIOD) - phase;
}

} // namespace Vorn::Zoomjam
