/*
 * Checks the parsing of rich text and the layout built on it. The RichTextTest cases look at the
 * characters that ParseRichText yields, with their colour, scale and style, and at the text that
 * StripRichText leaves. The TextLayoutTest cases compare measured sizes with each other, so they
 * rest little on the exact measures of the font.
 */
#include "engine/render/TextLayout.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(RichTextTest, TagsNestAndUnwind) {
    std::vector<RichChar> parsed;
    // The base size is 40, so size 80 gives a scale of 2. Closing a tag brings back the value
    // around it, so c is orange again, and the surplus closing tag is dropped without a trace.
    // Tags yield no characters, but the sprite counts as one.
    ParseRichText("<color=#FC5E01>a<size=80><b><color=white>b</color>c</b></size></color></color><i>é<sprite=x/y>", 40,
                  parsed);
    ASSERT_EQ(parsed.size(), 5u);
    const Color32 orange{0xfc, 0x5e, 0x01, 0xff};
    EXPECT_TRUE(parsed[0].color == orange && parsed[0].scale == 1 && !parsed[0].isBold);
    EXPECT_TRUE(parsed[1].color == Color32() && parsed[1].scale == 2 && parsed[1].isBold);
    EXPECT_TRUE(parsed[2].color == orange);
    // An empty colour means that no colour tag is in force, which differs from being set to white.
    EXPECT_TRUE(parsed[3].code == U'é' && !parsed[3].color && parsed[3].scale == 1 && parsed[3].isItalic);
    EXPECT_EQ(parsed[4].sprite, "x/y");
}

TEST(RichTextTest, WhatIsNoTagStaysText) {
    for (const char* plain :
         {"a < b > c", "<color=plaid>x", "<color=#12>", "<size=-3>", "<size=nan>", "<size=>", "<b", "<>"})
        EXPECT_EQ(StripRichText(plain), plain);
    EXPECT_EQ(StripRichText("<size=150%>one</size><br>two<sprite=a/b>"), "one\ntwo");

    std::vector<RichChar> parsed;
    // The first two bytes begin a three-byte character that is cut short. They become one
    // replacement character together, the "!" survives, and the stray last byte becomes another.
    ParseRichText("\xE2\x80!\x80", 40, parsed);
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_TRUE(parsed[0].code == 0xFFFD && parsed[1].code == '!' && parsed[2].code == 0xFFFD);
}

class TextLayoutTest : public EngineTest {
protected:
    // The reference is to the one shared layout, so the next call changes what it shows. Copy a
    // size before calling again.
    const TextLayout& Set(std::string_view text, const TextFormat& format = {}) {
        layout.Build(text, format);
        return layout;
    }

    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndEvensOutCentredLines) {
    const float two = Set("car car").Size().x, three = Set("car car car").Size().x;
    TextFormat format{.box = {three, 0}, .align = TextAlign::Left, .wrap = true};
    EXPECT_EQ(Set("car car car", format).LineCount(), 1u);
    EXPECT_EQ(Set("car car car car", format).LineCount(), 2u);
    // Left-aligned lines are filled greedily, three words and then one, so the widest is three
    // words. Centred text below splits two and two.
    EXPECT_FLOAT_EQ(layout.Size().x, three);

    format.align = TextAlign::Center;
    EXPECT_EQ(Set("car car car car", format).LineCount(), 2u);
    EXPECT_FLOAT_EQ(layout.Size().x, two);
    // The long word stays in one piece, and the blank line counts as a line.
    EXPECT_EQ(Set("unbreakablywordy\n\nx", format).LineCount(), 3u);
}

TEST_F(TextLayoutTest, ShrinksToItsBoxButNotBelowItsLeastSize) {
    const float width = Set("CONGRATULATION!", {.size = 80}).Size().x;
    EXPECT_EQ(Set("CONGRATULATION!", {.size = 80, .box = {width, 0}, .minSize = 34}).FontSize(), 80);
    // Three quarters of the width calls for a size of about 60, and the result may lie between
    // 56.9 and 60.1.
    EXPECT_NEAR(Set("CONGRATULATION!", {.size = 80, .box = {width * 0.75f, 0}, .minSize = 34}).FontSize(), 58.5, 1.6);
    EXPECT_EQ(Set("CONGRATULATION!", {.size = 80, .box = {10, 0}, .minSize = 34}).FontSize(), 34);
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndKerns) {
    auto centreOf = [&](TextAlign align, VerticalAlign vertical) {
        return Set("H", {.size = 100, .box = {1000, 500}, .align = align, .verticalAlign = vertical})
            .Glyphs()[0]
            .rect.Center();
    };
    EXPECT_LT(glm::length(centreOf(TextAlign::Center, VerticalAlign::Middle)), 3);
    // The box is centred on the origin with y pointing up, so its top left corner is (-500, 250)
    // and the H lies just inside it.
    EXPECT_LT(glm::distance(centreOf(TextAlign::Left, VerticalAlign::Top), Vec2(-463, 200)), 6);
    EXPECT_LT(glm::distance(centreOf(TextAlign::Right, VerticalAlign::Bottom), Vec2(463, -200)), 6);

    const float apart = Set("A").Size().x;
    const float alone = Set("V").Size().x;
    EXPECT_LT(Set("AV").Size().x, apart + alone - 1);
}

} // namespace
