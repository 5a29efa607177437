/*
 * Runs a spin from its payment to the prize panel. SpinWheel counts the spin, draws a segment,
 * switches the buttons off and turns the board to that segment; on landing, OnSpinComplete opens
 * the reward panel. A claim there calls OnShowScreen, which sets the buttons again and restarts
 * the bulbs and the idle turn. m_SegmentIndex carries the draw to the landing, and the idle turn
 * and the spin share one tween id, so that starting either ends the other.
 */
#include "meta/wheel/ScreenLuckyWheel.h"

#include "core/audio/AudioController.h"
#include "core/random/MathHelper.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "meta/wheel/ScreenLuckyWheelReward.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {
namespace {

// Angles run counter-clockwise from the right: 0 gives (radius, 0) and 90 gives (0, radius).
Vec2 OnCircle(float degrees, float radius) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// Turns clockwise. Each loop goes on from where the last one ended, and the linear ease keeps the
// speed even across the seam.
Tween TurnForEver(Node& node, float secondsPerTurn) {
    return Tweens::LocalRotate(node, node.LocalEulerAngles() - Vec3(0, 0, 360), secondsPerTurn, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Incremental);
}

} // namespace

void ScreenLuckyWheel::Awake() {
    SetEvent(btnBack->btn, [this] { BackBtnFunction(); });
    SetEvent(btnSpinTicket->btn, [this] { SpinTicketBtnFunction(); });
    SetEvent(btnSpinAds->btn, [this] { SpinAdsBtnFunction(); });
}

void ScreenLuckyWheel::Update() {
    // Only the part within one picture width is kept: at speed 0.5, five seconds make 2.5 widths
    // and an offset of 0.5.
    for (const auto& [img, speed] : scrollingImageBackgrounds)
        img->SetTextureOffset({static_cast<float>(std::fmod(speed * Time::Now(), 1)), 0});
}

void ScreenLuckyWheel::OnDisable() {
    for (const std::string& id : {TweenCarMoveID(), TweenLightBulbID(), TweenWheelRotationID()})
        Tweens::Kill(id);
}

void ScreenLuckyWheel::Show() {
    ScreenUI::Show();
    OnShowScreen();
    // Kept out of OnShowScreen, which also runs after each claim, when the car is still moving and
    // needs no restart.
    SetCarTween();
}

void ScreenLuckyWheel::OnShowScreen() {
    SetLightBulbTween();
    SetWheelIdleRotation();
    btnSpinTicket->SetButtonState(PlayerData().ticket > 0);
    btnSpinAds->SetButtonState(true);
    btnBack->SetButtonState(true);
}

void ScreenLuckyWheel::DistributeSegment() {
    for (size_t i = 0; i < segments.size(); ++i) {
        // Eight segments stand 45 degrees apart, the first at 23.5 and the second at 68.5. The 90
        // added for the position moves the zero from the right to the top, where an unrotated
        // segment stands upright.
        const float degrees = 360.f / segments.size() * i + BASE_OFFSET_ANGLE;
        segments[i]->rectTransform->SetAnchoredPosition(OnCircle(degrees + 90, 325));
        segments[i]->GetNode().SetLocalEulerAngles({0, 0, degrees});
    }
}

void ScreenLuckyWheel::DistributeLight() {
    // Bulbs run clockwise from the top: of 12, bulb 3 stands at 90 - 90 = 0 degrees, on the right.
    for (size_t i = 0; i < lightOffImages.size(); ++i)
        lightOffImages[i]->SetAnchoredPosition(OnCircle(90 - 360.f / lightOffImages.size() * i, 465));
}

void ScreenLuckyWheel::BackBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtn("back_luckyw"));
    UI().ShowScreen(UI().GetScreenHomeSaga());
}

void ScreenLuckyWheel::SpinTicketBtnFunction() {
    if (PlayerData().ticket <= 0)
        return;
    Services().PushEvent(TrackingEvent::ClickBtnSpinType("spin", "ticket"));
    PlayerData().SetTicket(PlayerData().ticket - 1);
    SpinWheel();
}

void ScreenLuckyWheel::SpinAdsBtnFunction() {
    const auto spin = [this] {
        Services().PushEvent(TrackingEvent::ClickBtnSpinType("spin", "ads"));
        Services().PushEvent(TrackingEvent::SRAPosition("spin_luckyw"));
        SpinWheel();
    };
    Services().ShowRewardAds(spin, {}, true);
}

void ScreenLuckyWheel::SpinWheel() {
    GetAudioController().PlayAudio(EventList::Audio::LUCKY_WHEEL_SPIN);
    const int spin = ++PlayerData().spinCount;
    // Spins 1 and 2 give gold, spin 3 one helper and spin 12 two. The count lives in the player
    // data, so leaving the screen does not restart the rhythm.
    m_SegmentIndex = spin % 3 == 0 ? GetRandomHelperSegment(spin % 12 == 0 ? 2 : 1) : GetRandomGoldSegment();
    for (UIButtonDisable* button : {btnSpinTicket, btnSpinAds, btnBack})
        button->SetButtonState(false);
    SpinWheelToSegment(m_SegmentIndex, [this] { OnSpinComplete(m_SegmentIndex); });
}

// Picks the helper the player has fewer of, with a tie going to Helicopter, and finds the first
// segment with that type and exactly that amount. The wheel must hold both helpers in amounts of 1
// and 2: a failed search gives segments.size(), on which at() in OnSpinComplete throws.
int ScreenLuckyWheel::GetRandomHelperSegment(int amount) const {
    const bool isHintScarcer = PlayerData().helperHintAmount < PlayerData().helperHelicopterAmount;
    const auto type = isHintScarcer ? LuckyWheelRewardType::Hint : LuckyWheelRewardType::Helicopter;
    const auto isPrize = [=](UIRewardSegment* it) { return it->rewardType == type && it->rewardAmount == amount; };
    return static_cast<int>(std::ranges::find_if(segments, isPrize) - segments.begin());
}

int ScreenLuckyWheel::GetRandomGoldSegment() const {
    // The lists pair up by position: by default, 40 belongs to segment 4 and 10 to segment 6.
    // Change them together, and list only segments that hold gold.
    return m_GoldSegments.at(MathHelper::GetRandomIndexByRatioList(m_GoldProbabilities, std::ssize(m_GoldSegments)));
}

void ScreenLuckyWheel::SpinWheelToSegment(int segmentIndex, Action onComplete) {
    Tweens::Kill(TweenWheelRotationID());
    // For segment 2 of 8 this is 90 + 1440 + 23.5 = 1553.5 degrees, or 113.5 beyond four full
    // turns. DistributeSegment put that segment 113.5 degrees counter-clockwise from the top, so
    // the clockwise turn brings it there. The random part of up to 10 degrees stays within half a
    // segment, 22.5.
    const float angle = segmentIndex * 360.f / segments.size() + NUMBER_OF_ROUNDS * 360 + BASE_OFFSET_ANGLE +
                        Random::Range(-MAX_OFFSET_ANGLE, MAX_OFFSET_ANGLE);
    // The target is an absolute angle, so where the idle turn had brought the board does not
    // change where it lands.
    Tweens::LocalRotate(imgSpinBoard->GetNode(), Vec3(0, 0, -angle), 4, RotateMode::Beyond360)
        .SetEase(Ease::OutCubic)
        .SetId(TweenWheelRotationID())
        .OnComplete(std::move(onComplete));
}

void ScreenLuckyWheel::OnSpinComplete(int segmentIndex) {
    // The kill also runs the sequence's OnKill, which puts out all the bulbs.
    Tweens::Kill(TweenLightBulbID());
    GetAudioController().PlayAudio(EventList::Audio::LUCKY_WHEEL_REWARD);
    const UIRewardSegment& segment = *segments.at(segmentIndex);
    screenLuckyWheelReward->Show(segment.rewardType, segment.rewardAmount);
}

void ScreenLuckyWheel::SetWheelIdleRotation() {
    Tweens::Kill(TweenWheelRotationID());
    TurnForEver(imgSpinBoard->GetNode(), 30).SetId(TweenWheelRotationID());
}

void ScreenLuckyWheel::SetLightBulbTween() {
    Tweens::Kill(TweenLightBulbID());
    // Makes a callback for the sequence to run later. The modulo turns the index after the last
    // bulb into 0, which closes the circle.
    const auto setBulb = [this](size_t index, bool isOn) {
        return [=, this] { lightOnImages[index % lightOnImages.size()]->SetActive(isOn); };
    };
    const Sequence chase = Tweens::NewSequence(*this).SetId(TweenLightBulbID());
    for (size_t k = 0; k < lightOnImages.size(); ++k) {
        chase.AppendCallback(setBulb(k, true)).AppendInterval(0.01f);
        // The next bulb lights before the present one goes out, so two neighbours shine together
        // for 0.15 seconds.
        chase.AppendCallback(setBulb(k + 1, true)).AppendInterval(0.15f);
        chase.AppendCallback(setBulb(k, false));
    }
    chase.SetLoops(Tween::FOREVER).OnKill([this] {
        for (Node* bulb : lightOnImages)
            bulb->SetActive(false);
    });
}

void ScreenLuckyWheel::SetCarTween() {
    Tweens::Kill(TweenCarMoveID());
    Tweens::ShakePosition(imgCar->GetNode(), 0.5f, {.strength = {0.25f, 1, 0}})
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER)
        .SetId(TweenCarMoveID());
    // The wheels share the id of the shake, so one Kill stops all three tweens.
    for (RectTransform* wheel : {imgCarFirstWheel, imgCarSecondWheel})
        TurnForEver(wheel->GetNode(), 2.75f).SetId(TweenCarMoveID());
}

} // namespace Vorn
