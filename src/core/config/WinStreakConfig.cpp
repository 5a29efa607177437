/*
 * Looks up the figures and pictures of the win-streak race by races passed or by skin, and decides
 * which wins show the race. Indexes wrap by remainder, so Describe refuses empty lists.
 */
#include "core/config/WinStreakConfig.h"

#include "engine/base/Record.h"

namespace Vorn {

void FakeCarSpriteWinStreak::Describe(Fields& fields) {
    FIELDS(fields, id, carSprites);
    fields.Require(!carSprites.empty(), "carSprites", "must not be empty");
}

int WinStreakConfig::GetPlayerLeftBaseOnRacePassed() const {
    return GetPlayerLeftBaseOnRacePassed(PlayerData().totalRacePassed);
}

int WinStreakConfig::GetPlayerLeftBaseOnRacePassed(int index) const {
    // The default list has 10 entries, so 12 races passed wrap to index 2 and give 16.
    return playerLeftBaseOnRacePassed[index % playerLeftBaseOnRacePassed.size()];
}

Sprite WinStreakConfig::GetCarSprite() const {
    return GetCarSprite(PlayerData().currentSkinIndex);
}

Sprite WinStreakConfig::GetCarSprite(int index) const {
    return carSprites[index % carSprites.size()];
}

Sprite WinStreakConfig::GetTrackCarSprite() const {
    return trackCarSprites[PlayerData().currentSkinIndex % trackCarSprites.size()];
}

bool WinStreakConfig::IsShowScreenWinStreak() {
    const int wins = PlayerData().currentWinStreak;
    const int target = PlayerData().LevelsToCompleteWinStreak();
    // With a target of 10, wins 1, 5, 9 and 10 show it; with 5, halving rounds down and they are
    // 1, 2, 4 and 5.
    return wins == 1 || wins == target / 2 || wins == target - 1 || wins == target;
}

void WinStreakConfig::Describe(Fields& fields) {
    FIELDS(fields, playerLeftBaseOnRacePassed, carSprites, trackCarSprites, fakeCarSpriteWinStreaks);
    fields.Require(!playerLeftBaseOnRacePassed.empty(), "playerLeftBaseOnRacePassed", "must not be empty");
    fields.Require(!carSprites.empty(), "carSprites", "must not be empty");
    fields.Require(!trackCarSprites.empty(), "trackCarSprites", "must not be empty");
    // One set may be left out for matching the player's own car, which still leaves two of three.
    fields.Require(fakeCarSpriteWinStreaks.size() >= 3, "fakeCarSpriteWinStreaks", "expected at least three sets");
}

} // namespace Vorn
