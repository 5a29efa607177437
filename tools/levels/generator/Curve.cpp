/*
 * Works out a level's recipe from its folder and number alone. GetRecipe picks one Cook method by
 * folder; that method reads vehicles and depth off a trend of milestones, usually scales them, and
 * then adds mechanics. The order matters: Follow overwrites what Scale changed, and Some looks at
 * the final number of vehicles. Chance comes from dice seeded with the file's resource path, so a
 * file gets the same recipe on each run, but an added or moved roll changes the rolls after it.
 */
#include "levels/generator/Curve.h"

#include "levels/generator/Dice.h"

#include <algorithm>

namespace Vorn::Levels {
namespace {

// The saga files, and the hard level, that teach each mechanic.
constexpr int PEDESTRIAN_LESSON = 7;
constexpr int TWO_LANE_LESSON = 9;
constexpr int TIMED_BARRIER_LESSON = 15;
constexpr int TRAIN_LESSON = 39;
constexpr int ZIGZAG_LESSON = 42;
constexpr int HARD_OBSTACLE_LESSON = 10;

/// A hard level opens every five saga levels, and from the fourth on so does a rescue level.
constexpr int FIRST_HARD_WITH_ZIGZAGS = 9;
constexpr int FIRST_RESCUE_WITH_ZIGZAGS = 7;
constexpr int FIRST_SAGA_WITH_OBSTACLES = 21;

// A point of a trend. A table needs at least two, with strictly rising numbers, because Follow
// divides by the distance between neighbours.
struct Milestone {
    int number;
    int vehicles;
    int depth;
};

constexpr Milestone SAGA[] = {{4, 7, 4},     {10, 9, 4},    {30, 15, 6},  {60, 20, 8},
                              {100, 24, 10}, {300, 28, 12}, {784, 32, 14}};
constexpr Milestone HARD[] = {{1, 19, 9}, {10, 26, 12}, {35, 32, 14}, {74, 37, 17}};
constexpr Milestone CRAZY[] = {{1, 38, 17}, {30, 41, 19}, {74, 43, 23}};
constexpr Milestone OBSTACLE_BOSSES[] = {{1, 7, 4}, {4, 14, 7}};
constexpr Milestone BARRIER_BOSSES[] = {{1, 7, 3}, {10, 20, 7}};
constexpr Milestone REPLACEMENTS[] = {{0, 26, 12}, {8, 34, 16}};
constexpr Milestone RESCUES[] = {{1, 9, 4}, {4, 16, 7}, {10, 22, 9}};
constexpr Milestone DAILY_STAGES[] = {{0, 14, 6}, {2, 28, 12}};

/// Percent of the trend, by level number modulo ten: a peak on every fifth level and a breather after it.
constexpr int SAW_TOOTH[] = {124, 76, 90, 99, 106, 116, 84, 95, 103, 111};

class Cook {
public:
    // The recipe's seed is one more than that of the dice here, so the two do not start from the
    // same state. Renaming a file changes both.
    explicit Cook(const LevelFile& file) : m_Number(file.number), m_Dice(HashOf(file.ResourcePath())) {
        recipe.seed = HashOf(file.ResourcePath()) + 1;
    }

    void Saga(int percent = 100) {
        Follow(SAGA, m_Number);
        // The shift by one puts the peaks on numbers ending in 4 and 9 and the breathers on 5 and
        // 0. File 20 has 12 vehicles and depth 5 on the trend; at 76 percent they become 9 and 4.
        Scale(SAW_TOOTH[(m_Number + 1) % 10] * percent / 100);
        recipe.hasTwoLaneRoads = m_Number > TWO_LANE_LESSON;
        recipe.hasZigzags = m_Number > ZIGZAG_LESSON;
        // The file right after the lesson is sure to have one pedestrian; later ones leave it to
        // the dice.
        if (m_Number > PEDESTRIAN_LESSON)
            recipe.pedestrians = m_Number == PEDESTRIAN_LESSON + 1 ? 1 : Some(30);
        if (m_Number > TIMED_BARRIER_LESSON)
            recipe.timedBarriers = Some(recipe.pedestrians > 0 ? 14 : 30);
    }

    void PlainSaga() {
        Saga();
        // The remainder moves with the tens: 23 and 28, then 31 and 36, then 42 and 47. It is
        // always 1, 2 or 3, so peaks and breathers get no obstacles here.
        if (m_Number >= FIRST_SAGA_WITH_OBSTACLES && m_Number % 5 == 1 + m_Number / 10 % 3)
            recipe.obstacles = Some(100);
    }

    /// A saga level that shows off one mechanic has no other to wait for.
    void Showcase(int percent = 100) {
        Saga(percent);
        recipe.pedestrians = recipe.timedBarriers = 0;
    }

    void TimedBarrier() {
        Showcase(120);
        // Set after Showcase, which clears it.
        recipe.timedBarriers = m_Number < 25 ? 1 : m_Number < 35 ? 2 : 3;
    }

    void Train() {
        Showcase();
        recipe.trains = m_Number < 46 ? 1 : 2;
    }

    void NewMechanic() {
        Showcase();
        recipe.trains = m_Number > TRAIN_LESSON && m_Number % 4 == 3;
        // Needs the trains from the line above: 24 vehicles give 3 blind boxes beside a train and
        // 4 without.
        recipe.blindBoxes = recipe.vehicles / (recipe.trains > 0 ? 8 : 5);
    }

    // The file number places the level on the trend, while `rung` decides which mechanics are
    // open. Crazy levels pass a rung above 10, so they have them all from the first file.
    void Ladder(std::span<const Milestone> trend, int rung, int percentOfSawTooth) {
        Follow(trend, m_Number);
        // Only a part of the swing is used: at 40 percent a peak of 124 becomes 109 and a breather
        // of 76 becomes 91.
        Scale(100 + (SAW_TOOTH[m_Number % 10] - 100) * percentOfSawTooth / 100);
        recipe.hasZigzags = rung >= FIRST_HARD_WITH_ZIGZAGS;
        recipe.pedestrians = Some(50);
        if (rung > HARD_OBSTACLE_LESSON)
            recipe.obstacles = Some(45);
        // What follows is seen only by the second challenge variant, or for timed barriers by the daily challenge.
        if (rung > 5) {
            recipe.hasCountdown = m_Dice.Chance(60);
            recipe.moveBarriers = m_Number % 5 == 2;
            // Move barriers rule out timed ones, and then the dice are not rolled at all.
            recipe.timedBarriers = recipe.moveBarriers == 0 && m_Dice.Chance(30);
        }
    }

    void SecondHardLadder() {
        Ladder(HARD, m_Number, 40);
        // Replaces what Ladder chose, so it must come after it. File 4, the first with move
        // barriers, is the only one without a countdown.
        recipe.hasCountdown = m_Number != 4;
        recipe.moveBarriers = m_Number > 3;
    }

    /// For files that can come at any point of the saga, or before its later lessons.
    void Basic(std::span<const Milestone> trend, int position) {
        Follow(trend, position);
        recipe.hasZigzags = false;
    }

    void ObstacleBoss() {
        Basic(OBSTACLE_BOSSES, m_Number);
        // Files 1 and 2 get one obstacle, 3 and 4 get two.
        recipe.obstacles = (m_Number + 1) / 2;
    }

    void BarrierBoss() {
        Basic(BARRIER_BOSSES, m_Number);
        recipe.moveBarriers = m_Number < 4 ? 1 : 2;
    }

    void Daily() {
        // Three files make a day, numbered from 1. File 8 is stage 1 of day 2: the trend gives 21
        // vehicles and depth 9, and 110 percent makes them 23 and 10, with one obstacle, one timed
        // barrier and no pedestrian.
        const int stage = (m_Number - 1) % 3;
        const int day = (m_Number - 1) / 3;
        Basic(DAILY_STAGES, stage);
        Scale(100 + 5 * day);
        recipe.hasTwoLaneRoads = day > 0;
        recipe.pedestrians = stage != 1;
        recipe.obstacles = day > 0 ? stage : 0;
        recipe.timedBarriers = day > 1 && stage > 0;
    }

    void Rescue() {
        Follow(RESCUES, m_Number);
        recipe.hasZigzags = m_Number >= FIRST_RESCUE_WITH_ZIGZAGS;
        recipe.rescueType = m_Number % 2 == 1 ? "RA" : "RF";
    }

    Recipe recipe;

private:
    static uint64_t HashOf(std::string_view text) {
        uint64_t hash = 0;
        // The unsigned arithmetic wraps by definition, and the cast gives the same value whether
        // char is signed or not, so seeds agree between compilers.
        for (char c : text)
            hash = hash * 1'000'003 + static_cast<unsigned char>(c);
        return hash;
    }

    void Follow(std::span<const Milestone> trend, int position) {
        size_t i = 1;
        // Stops at the first stretch that reaches the position, or at the last one. Positions
        // outside the table are not clamped but follow the nearest stretch onward.
        while (i + 1 < trend.size() && position > trend[i].number)
            ++i;
        const Milestone from = trend[i - 1];
        const Milestone to = trend[i];
        const int span = to.number - from.number;
        // Half the span is added to round to the nearest. Saga position 20 lies between 10 and 30:
        // 9 + (6 * 10 + 10) / 20 = 12 vehicles.
        recipe.vehicles = from.vehicles + ((to.vehicles - from.vehicles) * (position - from.number) + span / 2) / span;
        recipe.depth = from.depth + ((to.depth - from.depth) * (position - from.number) + span / 2) / span;
    }

    void Scale(int percent) {
        recipe.vehicles = (recipe.vehicles * percent + 50) / 100;
        recipe.depth = (recipe.depth * percent + 50) / 100;
    }

    /// One with the given chance, and then on a board of middling size sometimes two.
    int Some(int percent) {
        if (!m_Dice.Chance(percent))
            return 0;
        // The second roll happens only from 20 to 39 vehicles, so a changed trend can also shift
        // the later rolls of a file.
        return 1 + (recipe.vehicles >= 20 && recipe.vehicles < 40 && m_Dice.Chance(35));
    }

    int m_Number;
    Dice m_Dice;
};

} // namespace

// Folders without a case of their own use the replacement trend, with the file number as position,
// except REMOTE, which is fixed at 8: 34 vehicles and depth 16.
Recipe GetRecipe(const LevelFile& file) {
    Cook cook(file);
    const std::string_view folder = file.folder;
    if (folder == Folder::SAGA)
        cook.PlainSaga();
    else if (folder == Folder::HARDER_TWIN)
        cook.Saga(140);
    else if (folder == Folder::TIMED_BARRIER)
        cook.TimedBarrier();
    else if (folder == Folder::TRAIN)
        cook.Train();
    else if (folder == Folder::NEW_MECHANIC)
        cook.NewMechanic();
    else if (folder == Folder::OBSTACLE)
        cook.ObstacleBoss();
    else if (folder == Folder::MOVE_BARRIER)
        cook.BarrierBoss();
    else if (folder == Folder::DAILY)
        cook.Daily();
    else if (folder == Folder::RESCUE)
        cook.Rescue();
    else if (folder == Folder::HARD)
        cook.Ladder(HARD, file.number, 40);
    else if (folder == Folder::HARD_V2)
        cook.SecondHardLadder();
    else if (folder == Folder::CRAZY)
        cook.Ladder(CRAZY, HARD_OBSTACLE_LESSON + file.number, 20);
    else
        cook.Basic(REPLACEMENTS, folder == Folder::REMOTE ? 8 : file.number);
    return cook.recipe;
}

} // namespace Vorn::Levels
