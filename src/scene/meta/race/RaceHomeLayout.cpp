/*
 * Adds the race to the home: an entry button with its timer and bubbles, and a progress bar above
 * the start button. One ScreenHomeWinStreak component owns the references to both parts.
 * AddHomeWinStreak creates it first, then AddEntry and AddProgress fill in its fields.
 */
#include "scene/meta/race/RaceHomeLayout.h"

#include "meta/race/Race.h"
#include "meta/race/ScreenHomeWinStreak.h"

namespace Vorn {

namespace {

void AddEntry(ScreenHomeWinStreak& race, const EntryColumn& entries) {
    // The entry, its alert and its timer all start hidden, so each has to be switched on
    // separately before it shows.
    const auto entry = entries.Entry("btnWinStreak", "icons/race", Kit::Go, "Race").Hidden();
    race.btnWinStreak = MakeLockable(entry);
    race.noti = entry.Alert("noti").Hidden();

    const auto timer = entry.Picture("timerCountdown", "kit/badge").Size(184, 62).At(Kit::Bottom, 0, -20).Hidden();
    race.timerCountdown = timer;
    race.txtTimeLeft = timer.Label("txtTimeLeft", "", Kit::LookOf(Kit::Coral, 36)).At(0, 2);

    // Two bubbles hang on the same entry: one names the level that unlocks the race, the other
    // counts down to the next round in a label of its own below the caption.
    race.popUpLocked = entries.UnlockBubble(entry, "popUpLocked", Race::UNLOCK_LEVEL);
    const auto pause = entries.Bubble(entry, "popUpUnlocked", "Next race in");
    race.popUpUnlocked = pause;
    race.txtPopUpNextRoundTime = pause.Label("txtPopUpNextRoundTime", "", Kit::Heading).FontSize(54);
}

void AddProgress(ScreenHomeWinStreak& race, Kit::Element startGroup) {
    const auto progress = startGroup.Group("progress").Size(800, 80).At(0, 150);
    // The bar is 690 wide and centred on -17.5, so it runs from -362.5 to 327.5. The flag starts
    // near its left end and the treasure covers its right end.
    const auto bar = progress.Progress("progressBarFill", Kit::Sun).Size(690, 64).At(-17.5f, 0);
    race.progressBarFill = bar;
    progress.Picture("gifts/race_closed").Size(110).At(-17.5f, 72);
    progress.Picture("race/treasure_closed").Width(150).At(350, 14);
    race.flag = progress.Picture("flag", "icons/race").Size(100).Pivot(0.25f, 0.5f).At(-350, 63).Sway(6, 1.4f);
    race.levelProgress = progress.Label("levelProgress", "").FontSize(42).At(-17.5f, 0);
}

} // namespace

ScreenHomeWinStreak& AddHomeWinStreak(const EntryColumn& entries, Kit::Element startGroup) {
    // The component sits on the column and not on the entry, which starts hidden.
    auto& race = entries.column.Add<ScreenHomeWinStreak>();
    race.groupBtnWinStreak = startGroup;
    // The start group must already contain a part named "btnStartWinStreak"; it is looked up here,
    // not created.
    race.btnStartWinStreak = startGroup.Part("btnStartWinStreak");
    AddEntry(race, entries);
    AddProgress(race, startGroup);
    return race;
}

} // namespace Vorn
