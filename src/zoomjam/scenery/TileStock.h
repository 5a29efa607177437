#pragma once

#include "core/Vorn.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Vorn::Zoomjam {

class RoadTile;

/// The tiles of one template that the last board was made of, kept for the next: a board is mostly tiles, and making
/// them anew and freeing them was most of the cost of going from one board to the next. A kept tile waits switched
/// off, away from any board, and comes back as its template made it.
class TileStock {
public:
    /// A tile that waited, or else a new one of `source`, switched on as the last child of `parent`.
    RoadTile& Take(const Template<RoadTile>& source, Node& parent);
    /// Sets the tile's pieces back and switches it off under `shelf`, which must outlive the boards.
    void Keep(RoadTile& tile, Node& shelf);
    /// Makes up to `count` tiles under `shelf` ahead of the first board, as long as fewer than `most` wait. False once
    /// `most` wait.
    bool MakeAhead(const Template<RoadTile>& source, Node& shelf, int count, int most);
    /// Destroys those that the board just built has left waiting: the next board is as likely to need fewer as more,
    /// and a long run must not keep what its largest board was made of.
    void LetGo();

private:
    std::vector<Ref<RoadTile>> m_Waiting;
};

} // namespace Vorn::Zoomjam
