#pragma once

#include "core/flow/GamePlayGroup.h"
#include "levels/escape/EscapeLibrary.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "support/Journey.h"

#include <fmt/core.h>

#include <sstream>

namespace Vorn::Unpuzzle {

/// A grid from rows of words: `.` road, `_` bare, `^ v > <` cars, `P` and `R`. After a car, `*` links it to the
/// rotator and a number hides it.
inline Grid DrawGrid(const std::vector<std::string>& rows, int moves = 20) {
    Grid grid{0, int(rows.size()), moves, {}, {}, {{-1, {}}}};
    for (const std::string& row : rows) {
        std::istringstream words(row);
        for (std::string word; words >> word;) {
            if (word == "R")
                grid.Connections[0].Index = int(grid.Cells.size());
            if (word.ends_with('*'))
                grid.Connections[0].Connects.push_back(int(grid.Cells.size()));
            grid.Cells.push_back(int(std::string_view("_.^v><P?R").find(word[0])));
            grid.Numbers.push_back(std::atoi(word.c_str() + 1));
        }
    }
    grid.Width = int(grid.Cells.size()) / grid.Height;
    return grid;
}

/// The real game, with the means to put a drawn board into play.
class EscapeBoard : public Journey, public GameAccess {
protected:
    static UnpuzzleLevel& Level() { return GetUnpuzzleLevel(); }
    static UnpuzzleCarsController& Rules() { return *GetUnpuzzle().carsController; }
    static Car& CarNumber(int number) { return *Level().listCars.at(number); }

    void UseFile(int number, std::string text) {
        platform.assetOverrides["resources/" + GetLevelPath(number) + ".json"] = std::move(text);
    }

    void StartLevel(int level) {
        if (!driver.IsRunning())
            Start();
        Run(fmt::format("start Escape {}\nwait 0.5", level));
    }

    /// As level 4, which teaches nothing.
    void Play(const std::vector<std::string>& rows, int moves = 20) {
        UseFile(4, Levels::Escape::WriteLevel(4, DrawGrid(rows, moves)));
        StartLevel(4);
    }

    void TapCell(GridPos cell, double thenWait = 0) {
        driver.Tap(Level().GetObjectAt(cell)->GetNode());
        Wait(thenWait);
    }

    static bool IsLost() { return GamePlay().IsGameOver() && !GamePlay().IsWin(); }

    /// Every car in play stands on a cell of its own, faces its way, and is where the object map says.
    static void ExpectSoundBoard() {
        int standing = 0;
        for (const Car* car : Level().listCars) {
            if (car->isGetOut) {
                EXPECT_FALSE(car->connectRotator) << car->GetNode().Name();
                continue;
            }
            ++standing;
            const Node& node = car->GetNode();
            EXPECT_TRUE(car->IsOnCell()) << node.Name();
            EXPECT_LT(glm::distance(node.Position(), Level().GetCellPosition(car->gridPos)), 0.01f) << node.Name();
            EXPECT_LT(glm::distance(node.Up(), Vec3(GetHeading(car->objectType), 0)), 0.01f) << node.Name();
        }
        for (const auto& [cell, object] : Level().dictObjects)
            standing -= IsCar(object->objectType);
        EXPECT_EQ(standing, 0);
    }
};

} // namespace Vorn::Unpuzzle
