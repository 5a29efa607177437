#pragma once

namespace Bench {

/// Prints what the game costs on screens that a player leaves untouched, in a real window at 540 x 960 on a virtual X
/// display, beside a bare window with the same kind of GL context: frames presented and CPU used, each a second.
void ReportIdleScreens();

} // namespace Bench
