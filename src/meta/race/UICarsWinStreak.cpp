/*
 * Places and moves the pack of cars, and picks the sprites of the bots. Init must come first,
 * since it stores the start from which PlaceAt measures each position. The pack moves by its
 * holder, while the crash moves just the player's car image within it, so the two do not disturb
 * each other.
 */
#include "meta/race/UICarsWinStreak.h"

#include "core/audio/AudioController.h"
#include "core/config/GameConfig.h"
#include "core/config/WinStreakConfig.h"
#include "core/random/RandomPro.h"
#include "meta/race/Race.h"
#include "meta/race/UICarWinStreak.h"

#include <algorithm>

namespace Vorn {

namespace {

constexpr Vec2 PLAYER_PLACE{0, 30};
constexpr size_t SETS_IN_A_RACE = 2;
constexpr float SKID_SECONDS = 0.5f;
constexpr float SKID_Y = 200;
constexpr Vec3 SKID_TURN{0, 0, 75};
constexpr Vec2 WRECK_PLACE{-260, 270};
constexpr float WRECK_SECONDS = 1;

} // namespace

// The road is centred on the middle of the track: for 10 wins the start lies 5 steps below it and
// the tenth win 5 steps above, both raised by 30.
Vec2 UICarsWinStreak::StartOf(int winsNeeded) {
    return {0, 30 - Race::STEP * static_cast<float>(winsNeeded) / 2};
}

void UICarsWinStreak::Init() {
    m_StartPos = StartOf(Race::WinsNeeded());
    holder->SetAnchoredPosition(m_StartPos);
    // The place, the turn and the pose are what AnimCarLose changes, so a new race has to put all
    // three back.
    playerCar->imgCar->GetRectTransform().SetAnchoredPosition(PLAYER_PLACE);
    playerCar->imgCar->GetNode().SetLocalRotation(Euler(Vec3(0)));
    playerCar->particleExplode->SetToSetupPose();
    InitBotCarsSprite();
}

void UICarsWinStreak::OnShow(bool isShowAnim) {
    playerCar->imgCar->SetSprite(Config().winStreakConfig->GetTrackCarSprite());
    playerCar->imgCar->SetNativeSize();
    // The smoke is on when the pack is simply put in its place, and off when it drives there.
    SetActiveSmoke(!isShowAnim);
    if (isShowAnim)
        DriveTo(Race::Wins(), 0.3f, 1);
    else
        holder->SetAnchoredPosition(PlaceAt(Race::Wins()));
}

void UICarsWinStreak::EnterRaceFirstTime() {
    // Driving to 0 begins at PlaceAt(-1), one step below the start, and replaces the position that
    // OnShow has just set.
    DriveTo(0, 0.75f, 0.5f);
}

void UICarsWinStreak::AnimCarLose(Action onComplete) {
    RectTransform& car = playerCar->imgCar->GetRectTransform();
    // The skid and its turn run together for 0.5 seconds, the slide to the wreck takes another
    // 0.5, and the callback follows a second after the crash, 2 seconds in all.
    Tweens::NewSequence(*this)
        .Append(Tweens::AnchoredMoveY(car, SKID_Y, SKID_SECONDS))
        .Join(Tweens::LocalRotate(car.GetNode(), SKID_TURN, SKID_SECONDS))
        .Append(Tweens::AnchoredMove(car, WRECK_PLACE, SKID_SECONDS))
        .AppendCallback([this] {
            playerCar->Explode();
            GetAudioController().PlayAudio(EventList::Audio::CAR_CRASH);
        })
        .AppendInterval(WRECK_SECONDS)
        .OnComplete([onComplete = std::move(onComplete)] { Invoke(onComplete); });
}

void UICarsWinStreak::SetActiveSmoke(bool isActive) {
    SetActive(playerCar->particleSmoke, isActive);
    for (UICarWinStreak* car : botCars)
        SetActive(car->particleSmoke, isActive);
}

void UICarsWinStreak::InitBotCarsSprite() {
    // The seed is the number of races passed, so laying out the same race again repeats the same
    // draws.
    RandomPro random(PlayerData().totalRacePassed);
    using KeyedSet = std::pair<int, const FakeCarSpriteWinStreak*>;
    std::vector<KeyedSet> sets;
    for (const FakeCarSpriteWinStreak& set : Config().winStreakConfig->fakeCarSpriteWinStreaks)
        if (set.id != PlayerData().currentSkinIndex)
            sets.emplace_back(random.Next(), &set);
    // Sorting by random keys shuffles the sets. Being stable, it leaves equal keys in the order of
    // the config, which keeps the result repeatable.
    std::ranges::stable_sort(sets, {}, &KeyedSet::first);
    // The minimum keeps resize from growing a shorter list, which would add null sets that the
    // loop below dereferences.
    sets.resize(std::min(sets.size(), SETS_IN_A_RACE));

    spritePool.clear();
    for (const auto& [key, set] : sets)
        spritePool.insert(spritePool.end(), set->carSprites.begin(), set->carSprites.end());
    for (UICarWinStreak* car : botCars)
        car->imgCar->SetSprite(random.Sample(spritePool));
}

Vec2 UICarsWinStreak::PlaceAt(int wins) const {
    return m_StartPos + Vec2(0, Race::STEP * static_cast<float>(wins));
}

void UICarsWinStreak::DriveTo(int wins, float delay, float seconds) {
    // The holder jumps back at once, before the delay, so the pack waits one step behind its goal.
    holder->SetAnchoredPosition(PlaceAt(wins - 1));
    Tweens::NewSequence(*this)
        .AppendInterval(delay)
        .AppendCallback([] { GetAudioController().PlayAudio(EventList::Audio::CAR_MOVE); })
        .Append(Tweens::AnchoredMove(*holder, PlaceAt(wins), seconds));
}

} // namespace Vorn
