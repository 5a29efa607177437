/*
 * Draws one level of the home map and drives the player's car up to it. SetLevelState rebuilds the
 * whole look in layers: the plain state first, then the rescue, then map version 3, then the win
 * streak car, each overriding parts of what came before. The drive is shared with the screen
 * through isPlayCarSagaMapAnim and with the scroller through LastLevel. Tweens that carry TweenID,
 * and the m_Drive routine, end when the state is set again.
 */
#include "meta/saga/HomeSagaPathItem.h"

#include "core/config/GameConfig.h"
#include "core/config/HomeConfig.h"
#include "core/config/WinStreakConfig.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Screen.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "meta/saga/SagaRoad.h"
#include "ui/UIGroup.h"

#include <algorithm>

namespace Vorn::SagaMap {

namespace {

/// Indices into HomeConfig::imageLineSprites and HomeConfig::colorText.
constexpr int DRIVEN = 0, AHEAD = 1, CURRENT_NUMBER = 2;

constexpr float CLIMB_PER_LEVEL = 365;
constexpr float SECONDS_PER_LEVEL = 0.2f;
/// The car is seen from the side, so it only leans this much of the way into the road's direction.
constexpr float CAR_LEAN = 0.3f;
constexpr Vec2 RESCUE_FLAG_START{-150, -350};

constexpr int FIRST_JIGSAW_LEVEL = 10;
constexpr int JIGSAW_INTERVAL = 5;
/// The road levels that the saga repeats once it has used them all.
constexpr int FIRST_REPEATED = 101, LAST_REPEATED = 784;

} // namespace

void HomeSagaPathItem::Start() {
    Observe(EventList::GamePlay::SKIP_HOME_RESCUE, &HomeSagaPathItem::OnSkipHomeRescue);
}

// The instance id keeps one item from killing the tweens of another.
std::string HomeSagaPathItem::TweenID() const {
    return fmt::format("HomeSagaPathItem{}", InstanceId());
}

void HomeSagaPathItem::SetData(int level) {
    BaseSagaPathItem::SetData(level);
    txtLevelFlag->SetText(std::to_string(level));
}

void HomeSagaPathItem::SetLevelState(bool isLock, bool isCurrentPlay) {
    if (!imageState)
        return;
    // An item can be set again while its car or flag still moves. Both must stop first, or the old
    // motion would go on over the new state.
    Tweens::Kill(TweenID());
    m_Drive.Stop();

    const HomeConfig& config = *Config().homeConfig;
    // A lock outweighs being current: such an item gets the locked sprite and no car.
    const bool hasCar = isCurrentPlay && !isLock;
    // The current level counts as ahead, so the driven look ends with the level before it.
    const int progress = isLock || isCurrentPlay ? AHEAD : DRIVEN;
    imageState->SetSprite(config.imageStateSprites[isLock ? LOCKED : isCurrentPlay ? CURRENT_PLAY : UNLOCKED]);
    line->SetSprite(config.imageLineSprites[progress]);
    textLevel->SetColor(config.colorText[progress]);
    SetActive(car, hasCar);
    SetActive(halo, hasCar);
    SetActive(levelFlag, hasCar);
    if (hasCar)
        PlayCarAnim();

    const bool isRescue = HomeConfig::IsDisplayLevelRescue(Level());
    SetActive(textLevel, !isRescue);
    SetActive(rescueCar, isRescue);
    SetActive(rescueCarFlag, isRescue && isCurrentPlay);
    // It must follow the plain state above, whose sprite and level flag it replaces.
    if (isRescue)
        ShowRescue(isCurrentPlay);

    if (GetGame().sagaMapVersion == 3)
        ShowVersion3(isCurrentPlay, isRescue);
    // The size comes from the sprite, so it is taken again after the swap.
    if (GetGame().isHaveWinStreak && isCurrentPlay) {
        car->SetSprite(Config().winStreakConfig->GetCarSprite());
        car->SetNativeSize();
    }
}

void HomeSagaPathItem::ShowRescue(bool isCurrentPlay) {
    imageState->SetSprite(Config().homeConfig->imageStateSprites[RESCUE]);
    SetActive(levelFlag, false);
    if (!isCurrentPlay)
        return;
    RectTransform& flag = rescueCarFlag->GetRectTransform();
    // The flag starts below its place on every call, so setting the same state again replays its
    // rise.
    flag.SetAnchoredPosition(RESCUE_FLAG_START);
    Tweens::AnchoredMoveY(flag, 0, 0.5f).SetId(TweenID());
}

void HomeSagaPathItem::ShowVersion3(bool isCurrentPlay, bool isRescue) {
    const int level = Level();
    const int playerLevel = PlayerData().level;
    SetActive(levelFlag, false);
    // For a player at level 12 the gift boxes stand at 15, 20 and so on, but not at 10, which is
    // behind, nor on a rescue.
    SetActive(jigsawGiftBoxIcon,
              level >= playerLevel && level >= FIRST_JIGSAW_LEVEL && level % JIGSAW_INTERVAL == 0 && !isRescue);
    const Node* decoration = isRescue ? nullptr : Decoration();
    for (Node* sign : {barrier, pedestrian, train})
        SetActiveObjectIfMatch(sign, decoration);
    // This replaces the colour that SetLevelState gave the number.
    if (isCurrentPlay)
        textLevel->SetColor(Config().homeConfig->colorText[CURRENT_NUMBER]);

    // The level just passed opens its barrier while the car drives off. DriveUp clears the flag a
    // frame later, so this item has to be set before then.
    const bool isJustWon = playerLevel - level == 1 && UI().GetScreenHomeSaga()->isPlayCarSagaMapAnim;
    for (const Ref<Skeleton>& skeleton : barrierSkeletons) {
        // Without the reset, an item that played its barrier earlier would keep the last pose.
        skeleton->SetToSetupPose();
        if (isJustWon && decoration == barrier)
            skeleton->SetAnimation(0, "barrier", false);
    }
}

Node* HomeSagaPathItem::Decoration() const {
    // Road levels count from 0. Level 785 is road level 784, the last of its kind; level 786 gives
    // 785, which wraps to 101 + 684 % 684 = 101, and level 800 gives 101 + 14 = 115.
    int roadLevel = Level() - 1;
    if (roadLevel > LAST_REPEATED)
        roadLevel = FIRST_REPEATED + (roadLevel - FIRST_REPEATED) % (LAST_REPEATED - FIRST_REPEATED + 1);
    auto isIn = [roadLevel](const std::vector<int>& levels) { return std::ranges::count(levels, roadLevel) > 0; };

    const HomeConfig& config = *Config().homeConfig;
    // A level found in several lists gets one sign: the train comes before the barrier, and the
    // barrier before the pedestrian.
    if (isIn(config.ListLevelsShowTrain()))
        return train;
    if (isIn(config.ListLevelsShowBarrierV2()))
        return barrier;
    return isIn(config.ListLevelsShowPedestrian()) ? pedestrian.Get() : nullptr;
}

void HomeSagaPathItem::PlayCarAnim() {
    const bool drives = UI().GetScreenHomeSaga()->isPlayCarSagaMapAnim;
    // Two levels to drive put the car 730 below its rest. It is placed there at once, so that it
    // does not show at its goal during the frame before DriveUp moves it.
    PlaceCar(drives ? -LevelsToDrive() * CLIMB_PER_LEVEL : 0);
    // The list switches a cell on only after it is drawn, so the routine cannot be tied to the node being on.
    if (drives)
        m_Drive = Routines::Start(*this, DriveUp());
}

Routine HomeSagaPathItem::DriveUp() {
    co_await Wait::NextFrame();
    const int levels = LevelsToDrive();
    // One level takes the minimum of 0.5 seconds, four take 0.8, and five or more take 1.
    const float seconds = std::clamp(levels * SECONDS_PER_LEVEL, 0.5f, 1.0f);
    Tweens::Value(*this, -levels * CLIMB_PER_LEVEL, 0, seconds, [this](float y) { PlaceCar(y); }).SetId(TweenID());
    // The flag is cleared after the wait, not in PlayCarAnim. If the state is set again within
    // that frame, m_Drive is stopped with the flag still up, and the drive starts afresh.
    UI().GetScreenHomeSaga()->isPlayCarSagaMapAnim = false;
}

int HomeSagaPathItem::LevelsToDrive() const {
    // The scroller raises LastLevel when its glide ends, so this gap has to be read before then,
    // as DriveUp does after one frame.
    return PlayerData().level - UI().GetScreenHomeSaga()->homeSagaMapScroller->LastLevel();
}

void HomeSagaPathItem::PlaceCar(float y) {
    // The car's position is relative to its resting point, so the offset is zero at y = 0 and
    // follows the bends elsewhere.
    car->GetRectTransform().SetAnchoredPosition(SagaRoad::PointAt(carRestY + y) - SagaRoad::PointAt(carRestY));
    // It faces the way that the road goes on, and is level in a bend, where it turns round.
    const Vec2 ahead = SagaRoad::DirectionAt(carRestY + y);
    car->GetNode().SetLocalScale({ahead.x < 0 ? -1 : 1, 1, 1});
    // A direction with x = 0.5 tilts the car by 0.3 * 90 * 0.5 = 13.5 degrees, and a negative x
    // tilts it the other way.
    car->GetNode().SetLocalEulerAngles({0, 0, CAR_LEAN * 90 * ahead.x});
}

void HomeSagaPathItem::OnSkipHomeRescue() {
    // Each item on the map observes the event, but only the one at the player's level answers.
    if (Level() != PlayerData().level)
        return;
    // The flag leaves by a full screen height, and then the item is set anew as the unlocked
    // current level. The id lets an earlier SetLevelState cancel this.
    Tweens::AnchoredMoveY(rescueCarFlag->GetRectTransform(), static_cast<float>(Screen::Height()), 1)
        .SetEase(Ease::Linear)
        .SetId(TweenID())
        .OnComplete([this] { SetLevelState(false, true); });
}

} // namespace Vorn::SagaMap
