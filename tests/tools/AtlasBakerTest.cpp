/*
 * Bakes small SVG drawings from a temporary folder and checks the sprite index and page files that
 * come out. Draw writes the art, Bake runs the baker and reads the index back, and PageOf leads
 * from an index line to its page file. Repeated bakes in one test share the output and cache
 * folders, which is what lets a test see what is baked again.
 */
#include "bake/AtlasBaker.h"
#include "bake/Files.h"
#include "engine/platform/Files.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class AtlasBakerTest : public testing::Test {
protected:
    void Draw(const std::string& name, std::string_view attributes, std::string_view fill = "red") {
        Bake::WriteFile(art / (name + ".svg"),
                        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><circle r="9" fill="{}"/></svg>)",
                                    attributes, fill));
    }

    /// The rest of each sprite's line, which starts with its page.
    std::map<std::string, std::string> Bake() {
        Bake::BakeAtlas({&art, 1}, output, folder.Path() / "cache");
        std::map<std::string, std::string> index;
        std::istringstream lines(Bake::ReadFile(output / "sprites.txt"));
        // The name is read up to the first blank and the blanks after it are dropped, so a line
        // "kit/a P 40 20" is stored as "P 40 20" under "kit/a".
        for (std::string name; lines >> name >> std::ws;)
            std::getline(lines, index[name]);
        return index;
    }

    fs::path PageOf(const std::string& line) const { return output / (line.substr(0, line.find(' ')) + ".page"); }

    // Must stay the first member: `art` and `output` are initialised from its path, in order of
    // declaration.
    Engine::TemporaryFolder folder;
    const fs::path art = folder.Path() / "art";
    const fs::path output = folder.Path() / "baked";
};

TEST_F(AtlasBakerTest, FoldersAndBackdropsGetPagesThatAreBakedOnlyWhenTheyChange) {
    Draw("kit/a", R"(stroke-width="3" width="40" height="20" data-slice="1 2 3 4" data-scale="2")");
    Draw("kit/b", R"(width="16" height="16")");
    Draw("kit/backdrop", R"(width="600" height="600")");
    Draw("shop/c", R"(width="16" height="16")");
    auto before = Bake();
    // The line ends in the size, 40 by 20, and the four slice values. The data-scale of 2 leaves
    // these numbers as they were drawn.
    EXPECT_THAT(before["kit/a"], testing::EndsWith(" 40 20 1 2 3 4"));
    EXPECT_EQ(PageOf(before["kit/a"]), PageOf(before["kit/b"]));
    EXPECT_NE(PageOf(before["kit/a"]), PageOf(before["kit/backdrop"]));
    EXPECT_NE(PageOf(before["kit/a"]), PageOf(before["shop/c"]));

    // The marker shows whether the page is written again. Nothing in "shop" changes, so the second
    // bake must leave it, while recolouring kit/b must give its page a new file name and remove
    // the old file.
    Bake::WriteFile(PageOf(before["shop/c"]), "left alone");
    Draw("kit/b", R"(width="16" height="16")", "blue");
    auto after = Bake();
    EXPECT_EQ(Bake::ReadFile(PageOf(after["shop/c"])), "left alone");
    EXPECT_TRUE(fs::exists(PageOf(after["kit/b"])));
    EXPECT_FALSE(fs::exists(PageOf(before["kit/b"])));
}

TEST_F(AtlasBakerTest, ABadDrawingIsNamed) {
    // In turn: no height, too wide, an attribute without a value, and slices of 9 and 9 that
    // together exceed the 16 available. All use one name, so each drawing replaces the last and
    // only one is bad at a time.
    for (const char* attributes : {R"(width="16")", R"(width="9000" height="16")", R"(width="16" height="16" broken)",
                                   R"(width="16" height="16" data-slice="9 0 9 0")"}) {
        Draw("kit/bad", attributes);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("kit/bad.svg")))
            << attributes;
    }
}

} // namespace
