/*
 * Generates levels by trial: it drafts one, checks it in each way the file can be loaded, and
 * keeps the first few that pass. The best rated of these is returned. One Dice runs through
 * drafting and checking alike, so an extra or missing draw anywhere changes what a seed leads to.
 */
#include "levels/generator/LevelGenerator.h"

#include "levels/generator/StreetPlanner.h"
#include "levels/generator/Traffic.h"
#include "levels/generator/Trimmings.h"
#include "levels/library/LevelCheck.h"
#include "levels/library/LevelGrade.h"

namespace Vorn::Levels {
namespace {

constexpr int MAX_TRIES = 3000;
constexpr int SHORTLIST = 3;
constexpr int CARELESS_GAMES = 12;

// A step that fails leaves the draft half filled, so the whole draft is given up. The road map is
// read before any object is written.
std::optional<std::string> DraftLevel(const Recipe& recipe, Dice& dice) {
    LevelDraft draft = PlanStreets(recipe, dice);
    const RoadMap roads(draft.Grid());
    const std::optional<Fixtures> fixtures = PlaceFixtures(draft, roads, recipe, dice);
    if (fixtures && ParkTraffic(draft, roads, *fixtures, recipe, dice) && AddTrimmings(draft, recipe, dice))
        return draft.Text();
    return std::nullopt;
}

// Plays one game by tapping random vehicles that can leave, until the board is won or nothing can
// move.
bool WinsCarelessly(const BoardRules& rules, Dice& dice) {
    BoardState state(rules.Board());
    while (!rules.IsWon(state)) {
        Taps choices;
        for (int i = 0; i < rules.VehicleCount(); ++i)
            if (rules.CanLeave(state, i))
                choices.push_back(i);
        if (choices.empty())
            return false;
        rules.Leave(state, dice.Pick(choices));
    }
    return true;
}

/// Nobody can count the barriers' switches twenty moves ahead. A player who makes any legal move should sometimes
/// get stuck, or the barriers do not matter, and often get through, or they are a lottery.
bool HasFairBarriers(const BoardRules& rules, Dice& dice) {
    int wins = 0;
    for (int i = 0; i < CARELESS_GAMES; ++i)
        wins += WinsCarelessly(rules, dice);
    // With 12 games, 4 to 11 wins pass.
    return 3 * wins >= CARELESS_GAMES && wins < CARELESS_GAMES;
}

// A recipe of depth 4 without blind boxes accepts depths 4 to 6. The careless games come after the
// depth check, so a board of the wrong depth costs no dice.
bool MeetsRecipe(const BoardPlan& board, const Recipe& recipe, Dice& dice) {
    const BoardRules rules(board);
    const int depth = GradeBoard(board).depth;
    // Without its bulldozers a board may well be shallower.
    const int leastDepth = recipe.depth - (board.obstacles.empty() ? recipe.obstacles : 0);
    return depth >= leastDepth && depth <= recipe.depth + 2 + recipe.blindBoxes &&
           (!rules.HasMoveBarriers() || HasFairBarriers(rules, dice)) &&
           (!board.rescue || 2 * std::ssize(PlanTaps(board).value_or(Taps{})) >= recipe.vehicles);
}

bool IsFitToShip(const std::string& text, const Recipe& recipe, const LevelFile& file, Dice& dice) {
    const LevelGrid grid = GetDataLevelFromCsv(text);
    for (const LevelLoad& load : ListLevelLoads(file, text)) {
        const BoardPlan board = PlanBoard(grid, load.rules);
        if (!MeetsRecipe(board, recipe, dice) || !FindFaults(board, load.timeCountdown).empty())
            return false;
    }
    return true;
}

// Rewards tempting vehicles and narrow rounds, and takes off 6 when fewer than two can leave at
// the start. With 5 tempting, a widest round of 4 and one free, the rating is 15 - 8 - 6 = 1.
int RateLevel(const std::string& text, const LevelFile& file) {
    const LevelGrade grade = GradeBoard(PlanUsualBoard(file, text));
    return 3 * grade.tempting - 2 * grade.widestRound - (grade.freeAtStart < 2 ? 6 : 0);
}

} // namespace

std::string GenerateLevel(const Recipe& recipe, const LevelFile& file) {
    Dice dice(recipe.seed);
    std::vector<std::string> shortlist;
    for (int tries = 0; tries < MAX_TRIES && std::ssize(shortlist) < SHORTLIST; ++tries)
        if (std::optional<std::string> text = DraftLevel(recipe, dice); text && IsFitToShip(*text, recipe, file, dice))
            shortlist.push_back(std::move(*text));
    if (shortlist.empty())
        throw std::runtime_error("no level meets the recipe");
    // On a tie the earlier level wins. A shortlist that is not full after the last try will do.
    return *std::ranges::max_element(shortlist, {}, [&](const std::string& text) { return RateLevel(text, file); });
}

} // namespace Vorn::Levels
