#pragma once

#include "engine/render/Material.h"
#include "zoomjam/objects/ZoomjamObject.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class Text3D;
} // namespace Engine

namespace Vorn::Zoomjam {

struct BarrierPlan;

/// A pair of boom gates across the road. A moving vehicle that touches it while it is closed crashes.
///
/// It spans from its own cell along its facing. The pillars' parent has its y axis pointing up from the road.
class Barrier : public ZoomjamObject {
public:
    static constexpr int OPEN_DURATION = 5;
    static constexpr int CLOSE_DURATION = 3;

    Ref<Node> barCollider;
    Ref<Node> firstPillar;
    Ref<Node> secondPillar;
    /// Their x scale is their length.
    Ref<Node> firstBar;
    Ref<Node> secondBar;
    /// Material slot 1 is the lamp's colour.
    Ref<MeshRenderer> firstLight;
    Ref<MeshRenderer> secondLight;
    Material matLightGreen;
    Material matLightRed;
    std::vector<Ref<ParticleSystem>> lightGlowOpen;
    std::vector<Ref<ParticleSystem>> lightGlowClose;
    Ref<Text3D> txtCountdownGo;
    Ref<Text3D> txtCountdownStop;

    void SetBarrierDataInfo(const BarrierPlan& plan);
    /// Covers that many cells from `gridPos` forwards, and makes the last one `endGridPos`.
    void SetGridOverlap(int objectSize) override;

    bool IsOpen() const { return m_IsOpen; }
    bool IsClose() const { return !m_IsOpen; }
    void ToggleOpenClose() { SetOpenClose(!m_IsOpen, true); }

    /// Starts the clock: closed for CLOSE_DURATION, open for OPEN_DURATION, for ever.
    void OnStartToggle();
    /// Pauses the clock and its countdown; ResetTransform lets them go on.
    void OnStopToggle();
    void ResetTransform() override;
    /// Seconds until the clock next switches it; infinite when it has no clock.
    float TimeUntilToggle() const;

    void SetLightStop();

    /// The length of each boom.
    static float GetBarSize(int size);

private:
    void SetSize(bool isOpen, int size);
    void SetActiveCountdownText();
    void SetPillarToGrid(Cell cell, Cell innerStep, Node& pillar);
    /// Over a world point, at the height of the other pillar.
    static void SetPillarPosition(Vec3 position, Node& pillar, const Node& otherPillar);
    void SetOpenClose(bool isOpen, bool isTween);
    void SetLightMaterial(bool isOpen);
    void SetLightParticle(bool isOpen);
    void SetTweenCountdownText(bool isOpen, std::string_view desc, int countdownTime);
    void ScaleBar(Node& bar, float scaleTarget, bool isOpen);

    bool m_IsOpen = false;
    float m_BarScaleX = 0;
    Tween m_Clock;
};

} // namespace Vorn::Zoomjam
