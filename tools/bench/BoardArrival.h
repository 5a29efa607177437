#pragma once

namespace Bench {

/// How long a board takes to show: from the release of a tap on PLAY at home to the end of the first frame drawn with
/// the board, as in the window, where every frame is drawn.
struct BoardArrival {
    /// The first board since the game started, after the home has stood for a while.
    double firstMilliseconds = 0;
    /// One played after that, from the home again.
    double laterMilliseconds = 0;
};

/// The median of several runs, each in a process of its own, so that none inherits what another has made.
BoardArrival MeasureBoardArrival();

} // namespace Bench
