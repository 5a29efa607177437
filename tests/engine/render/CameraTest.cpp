/*
 * Checks the projections of Camera, first against numbers worked out by hand, then by comparing
 * its conversions with each other and with the matrix used for drawing. Viewport points run from 0
 * to 1, starting at the bottom left, and z is the depth along the view, negative behind the
 * camera.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 0.002f) << actual.x << ' ' << actual.y << ' ' << actual.z;
    }

    Camera& camera = Root().AddChild("Camera").Add<Camera>();
};

TEST_F(CameraTest, SensorHeightOverFocalLengthIsTheHeightOfTheView) {
    camera.focalLength = 50;
    camera.sensorSize = {1, 100};
    camera.GetNode().SetPosition({0, 0, -10});
    // The view is 100 / 50 = 2 units high per unit of depth, so 20 at depth 10, which puts y = 10
    // on the top edge. The width comes from the screen's aspect, not from the sensor width of 1.
    ExpectNear(camera.WorldToViewportPoint({0, 10, 0}), {0.5f, 1, 10});
    ExpectNear(camera.WorldToViewportPoint({-10 * Screen::Aspect(), 0, 0}), {0, 0.5f, 10});
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -11}).z, 0);

    camera.lensShift = {0, 0.16f};
    // The shift is a share of the view's height: 0.5 - 0.16 = 0.34.
    ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.34f, 10});
}

TEST_F(CameraTest, AnOrthographicViewIsTheSameAtAnyDistance) {
    camera.orthographic = true;
    // This is half the height of the view, so y = -4 lies on the bottom edge, at pixel 0.
    camera.orthographicSize = 4;
    for (float z : {2.f, 40.f})
        ExpectNear(camera.WorldToScreenPoint({0, -4, z}), {Screen::Width() / 2.f, 0, z});
}

TEST_F(CameraTest, QueriesAgreeWithEachOtherAndWithWhatIsDrawn) {
    camera.GetNode().SetPosition({1, -8, -20});
    camera.GetNode().SetEulerAngles({-22, 5, 3});
    camera.lensShift = {0.05f, -0.1f};
    const Vec3 point{2, 1.5f, -0.5f};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        ExpectNear(camera.ScreenToWorldPoint(screen), point);

        const Ray ray = camera.ScreenPointToRay(screen);
        // This holds only if the ray runs through the point and its direction has length 1.
        ExpectNear(ray.At(glm::distance(ray.origin, point)), point);

        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is then mapped to the viewport's 0 to 1.
        ExpectNear({Vec2(clip) / clip.w * 0.5f + 0.5f, screen.z}, camera.WorldToViewportPoint(point));
    }
}

TEST_F(CameraTest, TheDeepestRunningCameraThatDrawsIsShown) {
    Camera& over = Root().AddChild("Over").Add<Camera>();
    camera.depth = 1;
    EXPECT_EQ(Camera::Current(), &camera);
    camera.draws = false;
    EXPECT_EQ(Camera::Current(), &over);
    over.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Current(), nullptr);
}

} // namespace
