#pragma once

#include "core/Vorn.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Unpuzzle {

/// The codes of a level file's cells, and the kind of every object on the board.
enum class ObjectType { None, Empty, Up, Down, Right, Left, ParkingBlock, Unknown, Rotator };

/// A rotator and the cars that it turns, by their cell indices.
struct Connection {
    int Index = 0;
    std::vector<int> Connects;

    void Describe(Fields& fields);
};

/// Cell (x, y) has the index x + y * Width, counted from the top left.
struct Grid {
    int Width = 0;
    int Height = 0;
    int MovesLimit = 0;
    std::vector<int> Cells;
    /// The counter that hides the car of each cell; 0 for none.
    std::vector<int> Numbers;
    std::vector<Connection> Connections;

    void Describe(Fields& fields);
};

/// An Escape level as it is stored (docs/levels.md). Only the first grid is played.
struct LevelUnpuzzle {
    std::string Name;
    int LayerCount = 0;
    std::vector<Grid> Grids;

    void Describe(Fields& fields);
};

inline constexpr int LONGEST_SIDE = 7;
inline constexpr int MOST_LINKS = 4;

std::string GetLevelPath(int fileNumber);

/// A level from which a board can be built. Throws JsonError, which names `path`, for any other text.
LevelUnpuzzle ReadLevel(std::string_view text, std::string_view path);

/// Whether the first cell is one of the eight around the second.
bool IsConnectPointNearConnection(int connectPointIndex, int connectionIndex, int width, int height);

/// The rules of the file format that a level breaks. The game builds such a level all the same.
std::vector<std::string> FindBrokenRules(const LevelUnpuzzle& level);

} // namespace Vorn::Unpuzzle
