/*
 * Builds the daily ladder popup: a vertical track with numbered steps on the left and two prize
 * cards beside it. StepY turns a step number into a height, and both the steps and the cards use
 * it, so a card stays level with the step that unlocks it. BuildAdLadder makes the panel and the
 * gem counter first, because each prize keeps a reference to that counter.
 */
#include "scene/meta/home/LadderLayout.h"

#include "meta/ladder/AdLadder.h"
#include "meta/ladder/PopUpWatchAdsDaily.h"
#include "scene/kit/Popup.h"
#include "scene/kit/Widgets.h"

namespace Vorn {

namespace {

constexpr float LADDER_X = -190;
// The ends of the track come from the popup's class, so the layout and the popup share one scale.
constexpr float LOW = PopUpWatchAdsDaily::LOW_POS_Y;
constexpr float HIGH = PopUpWatchAdsDaily::HIGH_POS_Y;

struct Prize {
    const char* name;
    const char* sprite;
    int step;
    int gems;
};

// AddPrize uses the position in this table as the prize's id, so the order matters. The last prize
// sits on the top step.
constexpr Prize PRIZES[] = {
    {"smallPrize", "ladder/small_prize", AdLadder::SMALL_PRIZE_STEP, 10},
    {"bigPrize", "ladder/big_prize", AdLadder::STEPS, 25},
};

// Step 0 lies at LOW and step AdLadder::STEPS at HIGH, with the rest evenly between. The cast
// keeps the division in floating point; whole numbers would drop every step below the top to LOW.
float StepY(int step) {
    return Lerp(LOW, HIGH, static_cast<float>(step) / AdLadder::STEPS);
}

void AddSteps(PopUpWatchAdsDaily& popup, Kit::Element board) {
    // The track is 40 longer than the climb, which leaves 20 beyond the first and last positions.
    board.Picture("ladder/track").Size(84, HIGH - LOW + 40).At(LADDER_X, (LOW + HIGH) / 2);
    popup.levelBarFill =
        board.Stretched("levelBarFill", "ladder/fill").Size(56, HIGH - LOW).At(LADDER_X, (LOW + HIGH) / 2);
    popup.levelBarFill->SetFillMethod(FillMethod::Vertical);
    popup.levelBarFill->SetFillAmount(0);
    // Counting starts at 1 because step 0 is the empty ladder and has no node. Step n is therefore
    // at index n - 1 in both levelNodeDark and levelNode.
    for (int step = 1; step <= AdLadder::STEPS; step++) {
        const auto place = board.Group("step").Size(84).At(LADDER_X, StepY(step));
        popup.levelNodeDark.push_back(place.Picture("ladder/step_off").Fill());
        popup.levelNode.push_back(place.Picture("ladder/step_on").Fill());
        place.Label("number", std::to_string(step), Kit::Outlined).FontSize(42).At(0, 4);
    }
    popup.imgCheckpoint = board.Picture("imgCheckpoint", "ladder/marker").At(LADDER_X - 118, LOW);
}

// `id` must be a valid index into PRIZES, as it is not checked.
UIWatchAdsDailyPrize& AddPrize(Kit::Element board, int id, Ref<Text> txtCurrentGem) {
    const Prize& what = PRIZES[id];
    board.Plain("rung", Kit::SAND).Size(130, 14).At(LADDER_X + 100, StepY(what.step));
    const auto card = board.Picture(what.name, "kit/inset").Size(440, 390).At(160, StepY(what.step) - 140);
    auto& prize = card.Add<UIWatchAdsDailyPrize>();
    prize.id = id;
    prize.indexUnlock = what.step;
    prize.gemPrizeAmount = what.gems;
    prize.txtCurrentGem = txtCurrentGem;
    prize.imgReady = card.Picture("imgReady", what.sprite).Height(240).At(0, 66).Sway(3, 2.2f);
    // The claimed picture is found by suffix, so "ladder/small_prize" also needs a sprite
    // "ladder/small_prize_claimed". It takes the same place and height as imgReady.
    const auto claimed = card.Picture("imgClaimed", fmt::format("{}_claimed", what.sprite)).Height(240).At(0, 66);
    claimed.Picture("icons/check_green").Size(120).At(100, -40);
    prize.imgClaimed = claimed;

    const auto claim = card.Button("btnClaim", "Claim").Size(390, 126).At(0, -112);
    claim.Price("txtAmount", "icons/gem", std::to_string(what.gems));
    prize.btnClaim = claim;
    prize.imgBtnDisable = claim.Part("greyFace");
    return prize;
}

} // namespace

void BuildAdLadder(PopUpWatchAdsDaily& popup) {
    auto panel = Kit::Popup(popup, "Daily ladder", Kit::Sun);
    popup.btnClose = panel.Close();
    panel.Paragraph("txtBody", "Each <sprite=icons/ad> that helps you in a level is a step up.");
    const auto board = panel.Group("board").Size(780, 930);
    // In the panel: under it lies the home's start button.
    const auto bottom = panel.Row(40);
    popup.txtResetTime = bottom.Pill("txtResetTime", "", 42);
    const auto gems = Kit::CurrencyCounter(bottom, "txtCurrentGem", Kit::Currency::Gem);

    // The prizes go in before the steps, so the steps are drawn over the rungs. A rung spans x
    // -155 to -25 and a step reaches to -148, which hides the joint.
    popup.smallPrize = AddPrize(board, 0, gems);
    popup.bigPrize = AddPrize(board, 1, gems);
    AddSteps(popup, board);
}

} // namespace Vorn
