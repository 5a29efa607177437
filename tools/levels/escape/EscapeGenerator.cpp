#include "levels/escape/EscapeGenerator.h"

#include "levels/escape/EscapeLibrary.h"
#include "levels/generator/Dice.h"

#include <algorithm>

namespace Vorn::Levels::Escape {
namespace {

// The levels that teach each mechanic.
constexpr int FIRST_SLIDE = 6, FIRST_PARKING = 8, FIRST_ROTATOR = 13, FIRST_HIDDEN = 17;

/// A board that takes the planner longer than this would be guesswork for a player too.
constexpr int PATIENCE = 120;
constexpr int TRIES_PER_STEP = 14;
constexpr int MOST_ATTEMPTS = 300;

constexpr int ROAD = int(ObjectType::Empty);

struct Recipe {
    Vec2i size;
    int cars = 0;
    int parkingBlocks = 0;
    int rotators = 0;
    int hiddenCars = 0;
    /// What the solution must hold.
    int slides = 0;
    int presses = 0;
    int spareMoves = 0;
};

/// A rising trend, with a peak on every fifth level and a breather after it.
Recipe GetRecipe(int number, Dice& dice) {
    constexpr int SWING[] = {112, 80, 92, 100, 104};
    const bool isPeak = number % 5 == 0, isBreather = number % 5 == 1;
    const int trend = number <= 30 ? 50 + 4 * number : number <= 100 ? 140 + number : 170 + number * 7 / 10;

    Recipe recipe;
    recipe.cars = trend * SWING[number % 5] / 1000;
    const auto has = [&](int first, int percent) {
        return number > first && (number <= first + 2 || dice.Chance(percent));
    };
    const auto grows = [&](int from) { return int(number >= from && !isBreather && dice.Chance(50)); };
    if (has(FIRST_PARKING, 42))
        recipe.parkingBlocks = 1 + grows(40);
    if (has(FIRST_ROTATOR, 48))
        recipe.rotators = 1 + grows(70);
    if (has(FIRST_HIDDEN, 45))
        recipe.hiddenCars = 1 + grows(25) + number / 45;
    recipe.presses = recipe.rotators + (recipe.rotators == 1 && number > 45 && isPeak);
    if (number > FIRST_SLIDE)
        recipe.slides = std::max(1 + (number > 35) + (number > 110) + isPeak - isBreather - recipe.presses, 0);
    recipe.spareMoves = std::max(MOST_SPARE_MOVES - (number > 20) - (number > 70) - isPeak, 2);

    // About a third of the cells stay free, to slide and turn into.
    const int cells = recipe.cars * 14 / 10 + recipe.parkingBlocks + 3 * recipe.rotators;
    recipe.size = {3, 3};
    for (int axis = dice.Below(2); recipe.size.x * recipe.size.y < cells && recipe.size != Vec2i(LONGEST_SIDE);
         axis ^= 1)
        ++recipe.size[axis];
    return recipe;
}

/// Grows a board that can be won at every step, each time by the best of a few random changes.
class Builder {
public:
    Builder(const Recipe& recipe, Dice& dice) : m_Recipe(recipe), m_Dice(dice) {
        const int count = recipe.size.x * recipe.size.y;
        m_Grid = {recipe.size.x, recipe.size.y, 0, std::vector(count, ROAD), std::vector(count, 0), {}};
    }

    /// Nothing when the board falls short of the recipe.
    std::optional<Grid> Build() {
        const bool isFull = Repeat(m_Recipe.rotators, &Builder::AddRotator) &&
                            Repeat(m_Recipe.parkingBlocks, &Builder::AddParkingBlock) &&
                            Repeat(m_Recipe.cars - m_Grade.cars, &Builder::AddCar) &&
                            Repeat(m_Recipe.hiddenCars, &Builder::HideCar);
        if (!isFull || m_Grade.slides < m_Recipe.slides || m_Grade.presses < m_Recipe.presses)
            return std::nullopt;
        m_Grid.MovesLimit = m_Grade.Moves() + m_Recipe.spareMoves;
        return m_Grid;
    }

private:
    /// Returns false when the dice chose a place where it does not apply.
    using Change = bool (Builder::*)(Grid&);

    bool Repeat(int count, Change change) {
        for (int i = 0; i < count; ++i)
            if (!ApplyBest(change) && !ApplyBest(change))
                return false;
        return true;
    }

    bool ApplyBest(Change change) {
        std::optional<std::pair<Grid, Grade>> best;
        for (int tries = 0, rolls = 0; tries < TRIES_PER_STEP && rolls < 20 * TRIES_PER_STEP; ++rolls) {
            Grid grid = m_Grid;
            if (!(this->*change)(grid))
                continue;
            ++tries;
            const CarPark park(grid);
            if (const std::optional<Moves> solution = PlanMoves(park, PATIENCE))
                if (const Grade grade = GradeBoard(park, *solution); !best || Score(grade) > Score(best->second))
                    best = {std::move(grid), grade};
        }
        if (best)
            std::tie(m_Grid, m_Grade) = std::move(*best);
        return best.has_value();
    }

    int Score(const Grade& grade) const {
        return 3 * grade.rounds - 3 * grade.freeAtStart + grade.tempting -
               14 * std::abs(grade.slides - m_Recipe.slides) - 18 * std::abs(grade.presses - m_Recipe.presses);
    }

    int AnyCell() { return m_Dice.Below(int(m_Grid.Cells.size())); }
    int AnyCar() { return m_Dice.Between(int(ObjectType::Up), int(ObjectType::Left)); }

    /// On the edge, a rotator could not turn and a parking block would be no better than the road.
    int AnyInnerCell() {
        const int x = m_Dice.Between(1, m_Grid.Width - 2);
        return x + m_Dice.Between(1, m_Grid.Height - 2) * m_Grid.Width;
    }

    bool IsNearRotator(int index, int reach) const {
        const int width = m_Grid.Width;
        return std::ranges::any_of(m_Grid.Connections, [&](const Connection& other) {
            return std::abs(index % width - other.Index % width) <= reach &&
                   std::abs(index / width - other.Index / width) <= reach;
        });
    }

    bool AddRotator(Grid& grid) {
        const int centre = AnyInnerCell(), w = grid.Width;
        if (IsNearRotator(centre, 2))
            return false;
        // Four cars turn untested, so they take all the sides or all the corners.
        const int ring[] = {-w, 1, w, -1, -w - 1, -w + 1, w + 1, w - 1};
        const int first = m_Dice.Chance(65) ? 0 : 4;
        const int count = m_Dice.Between(2, m_Recipe.cars > 12 ? MOST_LINKS : 3);
        std::vector<int> links(ring + first, ring + first + MOST_LINKS);
        while (std::ssize(links) > count)
            links.erase(links.begin() + m_Dice.Below(int(links.size())));
        grid.Cells[centre] = int(ObjectType::Rotator);
        for (int& link : links) {
            link += centre;
            grid.Cells[link] = AnyCar();
        }
        grid.Connections.push_back({centre, links});
        return true;
    }

    bool AddParkingBlock(Grid& grid) {
        const int index = AnyInnerCell();
        return std::exchange(grid.Cells[index], int(ObjectType::ParkingBlock)) == ROAD;
    }

    bool AddCar(Grid& grid) {
        const int index = AnyCell();
        return std::exchange(grid.Cells[index], AnyCar()) == ROAD;
    }

    bool HideCar(Grid& grid) {
        const int index = AnyCell();
        const int number = m_Dice.Between(2, std::max(m_Recipe.cars * 2 / 3, 2));
        return IsCar(ObjectType(grid.Cells[index])) && std::exchange(grid.Numbers[index], number) == 0;
    }

    const Recipe& m_Recipe;
    Dice& m_Dice;
    Grid m_Grid;
    Grade m_Grade;
};

} // namespace

Grid GenerateGrid(int number) {
    Dice dice(number * 7919);
    const Recipe recipe = GetRecipe(number, dice);
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt)
        if (std::optional<Grid> grid = Builder(recipe, dice).Build())
            return *grid;
    throw std::runtime_error(GetLevelPath(number) + ": no board meets the recipe");
}

} // namespace Vorn::Levels::Escape
