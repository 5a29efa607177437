/*
 * Checks how level text is split into cells, cut down to a grid and searched for its closing line
 * of extras.
 */
#include "zoomjam/grid/CsvText.h"
#include "zoomjam/grid/LevelReader.h"

#include <gtest/gtest.h>

namespace Vorn::Zoomjam {
namespace {

using VornModules::GoogleSheetToCSV::ParseCSV;
using VornModules::GoogleSheetToCSV::Table;

TEST(LevelReader, ParsesQuotesBreaksAndRaggedRows) {
    // Rows are cut to the width of the first but not padded. A carriage return ends a row even
    // inside quotes, while an unclosed quote takes in the rest of the text.
    const std::pair<std::string, Table> cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}, {""}}},
        {"\"x,y\",z", {{"x,y", "z"}}},
        {"\"say \"\"hi\"\"\"", {{"say 'hi'"}}},
        {"\"a\nb\",c", {{"a\nb", "c"}}},
        {"\"a\r\nb\"", {{"a"}, {"\nb"}}},
        {"a\n\rb\r\n\r\nc", {{"a"}, {"b"}, {""}, {"c"}}},
        {"a,b\n1,2,3\n1", {{"a", "b"}, {"1", "2"}, {"1"}}},
        {"a\\b, <br><c>", {{"ab", " \n,"}}},
        {"a,\"b\nc,d", {{"a", "b\nc,d"}}},
    };
    for (const auto& [text, table] : cases)
        EXPECT_EQ(ParseCSV(text, false), table) << text;
    // The dropped title row still sets the width, so "1,2" keeps one cell.
    EXPECT_EQ(ParseCSV("title\n1,2", true), Table{{"1"}});
}

TEST(LevelReader, CutsTheGridAtItsEndMarksAndRaisesItsCase) {
    // An end mark inside a row cuts that row only; at the start of a row it ends the grid.
    EXPECT_EQ(GetDataLevelFromCsv("v,---,C-U-S-V\nc-u-s-v,0,h\n---\nV"), (LevelGrid{{"V"}, {"C-U-S-V", "0", "H"}}));
}

TEST(LevelReader, TakesExtrasFromTheVeryLastLineOnly) {
    using enum ZoomjamElement;
    const std::string level = "0,V,0,0,0,0\n---\n";
    const LevelExtras extras = ReadLevelExtras(level + "20, +45 ,-3,BR,P,o,BRV2");
    // The later 45 replaces 20, and -3 leaves it alone.
    EXPECT_EQ(extras.timeCountdown, 45);
    EXPECT_EQ(extras.elements, (ZoomjamElementSet{Timer, Barrier, Pedestrian}));
    EXPECT_EQ(ReadLevelExtras(level + "BRV2,O,0").elements, (ZoomjamElementSet{BarrierV2, Obstacle}));
    // A final line break makes the last line empty, and the long number does not fit an int.
    for (const char* ignored : {"45,BR\n", "45,,BR", "99999999999"})
        EXPECT_EQ(ReadLevelExtras(level + ignored).elements, ZoomjamElementSet{}) << ignored;
}

} // namespace
} // namespace Vorn::Zoomjam
