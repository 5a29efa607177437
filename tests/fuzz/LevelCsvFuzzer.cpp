// A road level file, read and planned as a board under every set of rules that the game can apply to it.
#include "zoomjam/grid/BoardPlan.h"
#include "zoomjam/grid/LevelReader.h"

using namespace Vorn;
using namespace Vorn::Zoomjam;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ZoomjamElementSet everything;
    for (int element = 0; element <= static_cast<int>(ZoomjamElement::Blind); ++element)
        everything.Add(static_cast<ZoomjamElement>(element));
    try {
        const LevelGrid grid = GetDataLevelFromCsv(text);
        const LevelExtras extras = ReadLevelExtras(text);
        GetBoardSize(grid);
        GetCellCodes(grid);
        for (const LevelRules& rules :
             {LevelRules{extras.elements, 1}, LevelRules{everything, 1}, LevelRules{everything, 2}}) {
            try {
                PlanBoard(grid, rules);
            } catch (const LevelError&) {
            }
        }
    } catch (const LevelError&) {
    }
    return 0;
}
