#pragma once

#include "core/config/BaseConfig.h"
#include "engine/render/Sprite.h"

namespace Vorn {

/// The pictures of one set of opponents. The set with the id of the player's own car is left out of a race.
struct FakeCarSpriteWinStreak {
    int id = 0;
    std::vector<Sprite> carSprites;

    void Describe(Fields& fields);
};

/// The opponents and pictures of the win-streak race. Its lists repeat when an index passes their end.
class WinStreakConfig : public BaseConfig {
public:
    /// How many reach the finish, by the number of races already won.
    std::vector<int> playerLeftBaseOnRacePassed = {12, 18, 16, 11, 17, 18, 16, 10, 16, 18};
    /// The player's car, by skin: from the side, and from above for the track.
    std::vector<Sprite> carSprites;
    std::vector<Sprite> trackCarSprites;
    std::vector<FakeCarSpriteWinStreak> fakeCarSpriteWinStreaks;

    int GetPlayerLeftBaseOnRacePassed() const;
    int GetPlayerLeftBaseOnRacePassed(int index) const;
    Sprite GetCarSprite() const;
    Sprite GetCarSprite(int index) const;
    Sprite GetTrackCarSprite() const;

    /// Whether this win shows the race: the first, the halfway one and the last two do.
    static bool IsShowScreenWinStreak();

    void Describe(Fields& fields);
};

} // namespace Vorn
