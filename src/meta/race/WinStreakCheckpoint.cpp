/*
 * Gives a checkpoint its number, then switches its parts by comparing that number with the
 * player's wins.
 */
#include "meta/race/WinStreakCheckpoint.h"

#include "meta/race/Race.h"

namespace Vorn {

void WinStreakCheckpoint::Init(int level) {
    checkpointLevel = level;
    for (Text* text : txtLevelCheckpoint)
        text->SetText(std::to_string(level));
}

void WinStreakCheckpoint::Display() {
    const int wins = Race::Wins();
    const bool isAhead = wins < checkpointLevel;
    const bool isHalfway = checkpointLevel == Race::HalfwayWins();
    // Numbers start at 0, so for 10 wins the last is 9. No sign stands for 10, so this one stays
    // current at 9 wins and beyond.
    const bool isLast = checkpointLevel == Race::WinsNeeded() - 1;

    SetActive(checkpointUnreached, isAhead && !isHalfway);
    SetActive(checkpointPassed, checkpointLevel < wins && !isLast);
    SetActive(checkpointCurrent, wins == checkpointLevel || (isLast && !isAhead));
    SetActive(checkpointGiftBox, isHalfway && isAhead);
    SetActive(checkpointFinish, isLast && isAhead);
    SetActive(bannerStart, checkpointLevel == 0);
    SetActive(bannerFinish, isLast);
    SetActive(imgGiftBox, isHalfway);
}

} // namespace Vorn
