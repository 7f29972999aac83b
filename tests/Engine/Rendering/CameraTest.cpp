/*
 * Checks the camera's conversions between world points, screen pixels and rays, and the choice of
 * the main camera. A shared table of poses sets the screen size, builds a camera, and compares its
 * projection with its inverse and with the view-projection matrix. The screen size is global state
 * that the projection depends on, so it is set before projecting and reset after each test.
 */
#include "Engine/Rendering/Camera.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Screen.h"

namespace {

using Engine::Camera;
using Engine::Projection;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // Without the reset, a size set by one test would carry into the tests that count on the
    // default of 1080 x 1920.
    void TearDown() override { Engine::Screen::Reset(); }

    // The returned reference belongs to an object in the runtime, so it is valid only until that
    // object is destroyed.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler, Projection projection = Projection::Perspective) {
        auto& obj = runtime.CreateObject("Camera");
        obj.GetTransform().SetPosition(position);
        obj.GetTransform().SetEulerAngles(euler);
        auto& camera = obj.AddComponent<Camera>();
        camera.SetProjection(projection);
        return camera;
    }

    // GoogleTest builds a new fixture for each test, so the cameras of one test cannot become the
    // main camera in another.
    Engine::Runtime runtime;
};

struct Pose {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Projection projection;
    int screenWidth, screenHeight;
};

// The game looks down at the lanes from behind and above; other poses guard the general case.
const Pose POSES[] = {
    {"gameplay view", {0, 12, -8}, {55, 0, 0}, Projection::Perspective, 1080, 1920},
    {"turned and rolled", {3, 5, -2}, {30, 20, 5}, Projection::Perspective, 540, 960},
    {"landscape window", {0, 8, -6}, {45, -10, 0}, Projection::Perspective, 1920, 1080},
    {"orthographic top-down", {0, 20, 0}, {90, 0, 0}, Projection::Orthographic, 1080, 1920},
    {"orthographic tilted", {1, 10, -10}, {40, 15, 0}, Projection::Orthographic, 600, 800},
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsOnTheFloor) {
    // The last point is off the floor at height 1.5, which is why the plane height passed below is
    // p.y and not a fixed 0.
    const Vector3 floorPoints[] = {{0, 0, 5}, {-2.5f, 0, 9}, {3, 0, 2}, {1, 1.5f, 6}};
    for (const Pose& pose : POSES) {
        SCOPED_TRACE(pose.name);
        Engine::Screen::SetSize(pose.screenWidth, pose.screenHeight);
        Camera& camera = MakeCamera(pose.position, pose.euler, pose.projection);
        for (const Vector3& p : floorPoints) {
            // The z of a screen point is its depth in front of the camera. ScreenToWorldPoint
            // needs it to undo the projection, while ScreenToPlanePoint takes only the pixel and
            // finds the depth from the plane's height.
            const Vector3 screen = camera.WorldToScreenPoint(p);
            ASSERT_GT(screen.z, 0.0f) << "point should be in front of the camera";
            const auto onPlane = camera.ScreenToPlanePoint({screen.x, screen.y}, p.y);
            ASSERT_TRUE(onPlane.has_value());
            ExpectNear(*onPlane, p, 1e-3f);
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f);
        }
        runtime.Destroy(camera.Object());
        // The step after the destroy keeps cameras from piling up from pose to pose.
        runtime.Step(1.0f / 60.0f);
    }
}

TEST_F(CameraTest, ScreenProjectionMatchesTheMatricesTheRendererUses) {
    for (const Pose& pose : POSES) {
        SCOPED_TRACE(pose.name);
        Engine::Screen::SetSize(pose.screenWidth, pose.screenHeight);
        Camera& camera = MakeCamera(pose.position, pose.euler, pose.projection);
        for (const Vector3& p : {Vector3(0, 0, 5), Vector3(2, 1, 7), Vector3(-3, 0.5f, 3)}) {
            const Engine::Vector4 clip = camera.ViewProjectionMatrix() * Engine::Vector4(p, 1.0f);
            // Dividing by w gives coordinates from -1 to 1, which the lines below map to pixels: 0
            // on a 1080 wide screen becomes 540. For the orthographic poses w is 1 and the
            // division changes nothing.
            const Vector2 ndc = Vector2(clip) / clip.w;
            const Vector3 screen = camera.WorldToScreenPoint(p);
            EXPECT_NEAR(screen.x, (ndc.x + 1.0f) * 0.5f * pose.screenWidth, 0.05f);
            EXPECT_NEAR(screen.y, (ndc.y + 1.0f) * 0.5f * pose.screenHeight, 0.05f);
        }
        runtime.Destroy(camera.Object());
        runtime.Step(1.0f / 60.0f);
    }
}

TEST_F(CameraTest, ScreenAxesRunRightAndUpFromTheLowerLeft) {
    // No size is set here, so the centre at 540, 960 comes from the default screen.
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});  // looking along +z
    const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 540.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 960.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 540.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 960.0f);
    // A point behind the camera still gets a result, and the negative z is how a caller can tell.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0.0f);

    // 60 degrees of vertical view: the top edge at distance d is d * tan(30) above the axis.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    // The top edge is 10 * 0.577 = 5.77 above the axis at depth 10, and must land on the last
    // pixel row's upper edge, 1920.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}).y, 1920.0f, 0.05f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndMissPlanesBehindOrParallel) {
    Camera& camera = MakeCamera({0, 5, 0}, {0, 0, 0});
    // Pixel 540, 960 is the screen's centre, so the ray runs along the view axis and starts a
    // near-clip distance ahead of the camera, not at its position.
    const Engine::Ray centre = camera.ScreenPointToRay({540, 960});
    ExpectNear(centre.direction, {0, 0, 1}, 1e-5f);
    ExpectNear(centre.origin, {0, 5, camera.NearClip()}, 1e-5f);
    // Straight ahead never meets the floor; the upper half of the screen looks above the horizon.
    EXPECT_FALSE(camera.ScreenToPlanePoint({540, 960}, 0.0f).has_value());
    EXPECT_FALSE(camera.ScreenToPlanePoint({540, 1500}, 0.0f).has_value());
    // Row 300 is below the centre row 960, so this ray slopes down from height 5 and reaches the
    // floor ahead.
    const auto below = camera.ScreenToPlanePoint({540, 300}, 0.0f);
    ASSERT_TRUE(below.has_value());
    EXPECT_NEAR(below->y, 0.0f, 1e-4f);
    EXPECT_GT(below->z, 0.0f);

    camera.SetProjection(Projection::Orthographic);
    // An off-centre pixel is used because its ray would slant in perspective; in orthographic
    // projection it must stay parallel to the view axis.
    const Engine::Ray parallel = camera.ScreenPointToRay({100, 100});
    ExpectNear(parallel.direction, {0, 0, 1}, 1e-5f);
}

// The tag outranks creation order, since the tagged camera is made second. Deactivating the object
// or disabling the component takes a camera out of the choice, and null is returned when none is
// left. Every change shows at once, with no step in between.
TEST_F(CameraTest, MainPrefersTheTaggedCameraAndFollowsActivation) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), &first);
    tagged.Object().SetTag(Camera::MAIN_TAG);
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged.Object().SetActive(true);
    EXPECT_EQ(Camera::Main(), &tagged);
}

TEST_F(CameraTest, FollowsTheScreenAspect) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    const Vector3 p{2, 0, 10};
    // At depth 10 the half height is 5.77. In portrait the half width is 3.25, which puts x = 2 at
    // about 0.81 of the width; in landscape it is 10.26, which gives about 0.60.
    const float portrait = camera.WorldToScreenPoint(p).x / 1080.0f;
    Engine::Screen::SetSize(1920, 1080);
    const float landscape = camera.WorldToScreenPoint(p).x / 1920.0f;
    // A wider screen shows more to each side, so the same point sits nearer the centre.
    EXPECT_LT(landscape, portrait);
    Engine::Screen::SetSize(0, 0);  // a minimised window leaves the size alone
    EXPECT_EQ(Engine::Screen::Width(), 1920);
}

}  // namespace
