/*
 * Checks how gradient and slice effects cut and colour the mesh of a single image. Each test adds
 * an effect to the fixture's node and reads back the quads of the image, whose corners fall on
 * round numbers: a key time of 0.4 becomes coordinate 40.
 */
#include "engine/canvas/Image.h"
#include "support/EngineTest.h"
#include "ui/gradient/UIFullGradient.h"
#include "ui/gradient/UISlice.h"

#include <gmock/gmock.h>

using namespace Vorn;
using testing::ElementsAre;

namespace {

/// A white square from (0, 0) to (100, 100).
class GradientTest : public EngineTest {
protected:
    GradientTest() { image.GetRectTransform().SetPivot({0, 0}); }

    std::vector<Vec2i> Corners(size_t quad) {
        std::vector<Vec2i> corners;
        // Rounded to whole units, so that corners can be compared exactly in spite of float error.
        for (const UIVertex& vertex : image.GetMesh().Quads()[quad])
            corners.emplace_back(glm::round(vertex.position));
        return corners;
    }

    Node& node = Root().AddChild("image");
    Image& image = node.Add<Image>();
};

TEST_F(GradientTest, CutsAtTheSecondKeyAndColoursEveryVertex) {
    const Gradient gradient{{{Color::BLACK, 0}, {{1, 0, 0, 1}, 0.4f}, {Color::WHITE, 1}}, {{1, 0}, {1, 0.7f}, {1, 1}}};
    // Colour keys at 0, 0.4 and 1 and alpha keys at 0, 0.7 and 1 merge into one sorted list in
    // which shared times appear once.
    EXPECT_THAT(UIFullGradient::GetKeyTimes(gradient), ElementsAre(0, 0.4f, 0.7f, 1));
    auto& effect = node.Add<UIFullGradient>();
    effect.SetGradient(gradient);

    // Four key times still give one cut, at 0.4; the key at 0.7 adds no quad.
    ASSERT_EQ(image.GetMesh().QuadCount(), 2u);
    EXPECT_THAT(Corners(0), ElementsAre(Vec2i(0, 0), Vec2i(0, 40), Vec2i(100, 40), Vec2i(100, 0)));
    EXPECT_THAT(Corners(1), ElementsAre(Vec2i(0, 40), Vec2i(0, 100), Vec2i(100, 100), Vec2i(100, 40)));
    EXPECT_EQ(image.GetMesh().Quads()[0][0].color, ToBytes(Color::BLACK));
    EXPECT_EQ(image.GetMesh().Quads()[0][1].color, (Color32{255, 0, 0, 255}));

    // A quarter turn moves the cut from y = 40 to x = 40.
    effect.SetAngle(90);
    EXPECT_THAT(Corners(0), ElementsAre(Vec2i(0, 0), Vec2i(0, 100), Vec2i(40, 100), Vec2i(40, 0)));
    effect.SetEnabled(false);
    EXPECT_EQ(image.GetMesh().QuadCount(), 1u);
}

TEST_F(GradientTest, OneKeyTimeColoursTheQuadAndCutsNothing) {
    image.SetAlpha(128 / 255.f);
    node.Add<UIFullGradient>().SetGradient({{{{0.5f, 0.5f, 0.5f, 1}, 0.5f}}, {{1, 0.5f}}});
    ASSERT_EQ(image.GetMesh().QuadCount(), 1u);
    // Half grey is 127.5 of 255 and rounds up to 128. The alpha is the image's own 128 times the
    // key's 1.
    EXPECT_EQ(image.GetMesh().Quads()[0][2].color, (Color32{128, 128, 128, 128}));
}

TEST_F(GradientTest, EveryCutInEitherArrangementCoversTheQuadOnce) {
    auto& slice = node.Add<UISlice>();
    EXPECT_THAT(Corners(0), ElementsAre(Vec2i(0, 50), Vec2i(0, 100), Vec2i(100, 100), Vec2i(100, 50)));

    slice.m_slice = 0.9f;
    for (const bool usual : {false, true}) {
        // The cast assigns the six arrangement flags alone and leaves the slice position and the
        // angle as they are.
        static_cast<UIGradientUtils::Arrangements&>(slice) = {usual, usual, usual, usual, usual, usual};
        for (slice.m_angle = 0; slice.m_angle < 360; slice.m_angle += 45) {
            // The fields are written directly here, so the image has to be told to build its mesh
            // again.
            image.MarkDirty();
            ASSERT_EQ(image.GetMesh().QuadCount(), 2u);
            float area = 0;
            for (const UIQuad& quad : image.GetMesh().Quads()) {
                // Half the cross product of the diagonals is a quad's area. The whole square has
                // (100, 100) and (100, -100), which gives 20000 / 2 = 10000; a gap would lower the
                // sum and an overlap raise it.
                const Vec2 first = quad[2].position - quad[0].position, second = quad[3].position - quad[1].position;
                area += std::abs(first.x * second.y - first.y * second.x) / 2;
            }
            EXPECT_NEAR(area, 10000, 1) << slice.m_angle;
        }
    }
}

} // namespace
