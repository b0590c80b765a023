/*
 * Checks how a perspective camera maps between world, viewport and screen, in both directions. The
 * fixture supplies a tilted camera, and many points are given in its own axes so that the expected
 * pixel follows from simple trigonometry. The z of a screen or viewport point is its depth along
 * the forward axis in world units, not a normalised depth. Rays and matrices are then compared
 * with the same point mapping, so that the different routes cannot drift apart.
 */
#include "engine/math/CameraProjection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

using test::Near;

// A portrait phone camera, tilted and turned so that no axis lines up by luck.
class CameraProjectionTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so a test may change the camera without
    // affecting the others. The aspect ratio is 1080 / 1920 = 0.5625.
    CameraProjectionTest() {
        camera.position = Vector3(1, 2, -10);
        camera.rotation = Euler(10, 20, 0);
        camera.fieldOfView = 60.0f;
        camera.nearClipPlane = 0.3f;
        camera.farClipPlane = 100.0f;
        camera.pixelRect = Rect(0, 0, 1080, 1920);
    }

    // A point given in the camera's own axes (+Z forward).
    Vector3 InCameraSpace(float x, float y, float z) const {
        // The result is a world position: the offset is rotated first and then moved to the
        // camera.
        return camera.position + camera.rotation * Vector3(x, y, z);
    }

    // Half the visible height per unit of depth, since fieldOfView is the vertical angle. For 60
    // degrees it is tan(30) = 0.577.
    float TanHalfFov() const { return std::tan(camera.fieldOfView * 0.5f * kDeg2Rad); }

    CameraProjection camera;
};

TEST_F(CameraProjectionTest, APointOnTheForwardAxisLandsAtTheScreenCentre) {
    const Vector3 screen = camera.WorldToScreenPoint(camera.position + camera.Forward() * 7.0f);
    EXPECT_TRUE(Near(screen, Vector3(540, 960, 7), 1e-2f));
}

TEST_F(CameraProjectionTest, FrustumEdgesLandOnTheScreenEdges) {
    const float depth = 12.0f;
    // At depth 12 the view reaches 12 * 0.577 = 6.93 up and down, and 6.93 * 0.5625 = 3.90 to each
    // side. Screen y grows upwards, so the upper edge lands on 1920 and the lower one on 0.
    const float halfHeight = TanHalfFov() * depth;
    const float halfWidth = halfHeight * camera.Aspect();
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(InCameraSpace(0, halfHeight, depth)),
                     Vector3(540, 1920, depth), 1e-2f));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(InCameraSpace(0, -halfHeight, depth)),
                     Vector3(540, 0, depth), 1e-2f));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(InCameraSpace(halfWidth, 0, depth)),
                     Vector3(1080, 960, depth), 1e-2f));
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(InCameraSpace(-halfWidth, halfHeight, depth)),
                     Vector3(0, 1, depth), 1e-5f));
}

TEST_F(CameraProjectionTest, ScreenToWorldAndBackIsTheSamePixel) {
    // The list includes a depth right on the near plane and a pixel outside the screen, (-200,
    // 2500), so neither direction may clamp to the rectangle.
    const Vector3 screens[] = {{0, 0, 0.3f},      {1080, 1920, 5}, {540, 960, 50},
                               {100, 1800, 2.5f}, {1079, 3, 99},   {-200, 2500, 10}};
    for (const Vector3& screen : screens) {
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        // Rounding error grows with the size of the world coordinates, so the tolerance follows
        // depth: 0.001 up to depth 1, 0.05 at depth 50.
        const float tolerance = 1e-3f * std::max(1.0f, screen.z);
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(world), screen, tolerance))
            << test::Describe(screen);
        EXPECT_TRUE(Near(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen,
                         1e-3f));
    }
}

TEST_F(CameraProjectionTest, TheRayThroughAPointsPixelPassesThroughThePoint) {
    // The last two entries are plain world positions, unlike the first three.
    const Vector3 points[] = {InCameraSpace(0, 0, 5), InCameraSpace(1.5f, -2, 8),
                              InCameraSpace(-3, 4, 20), Vector3(0, 0, 0), Vector3(3, 1, 0)};
    for (const Vector3& point : points) {
        const Vector3 screen = camera.WorldToScreenPoint(point);
        // The rays start on the near plane, so a point closer than that would lie behind the
        // origin and the checks on its distance would mean nothing.
        ASSERT_GT(screen.z, camera.nearClipPlane) << test::Describe(point);
        // Both overloads must give the same ray. The depth in the Vector3 form must not move the
        // origin off the near plane.
        for (const Ray& ray : {camera.ScreenPointToRay(Vector2(screen.x, screen.y)),
                               camera.ScreenPointToRay(screen)}) {
            // The origin lies on the near plane, the direction leads away from the camera.
            EXPECT_NEAR(camera.WorldToViewportPoint(ray.Origin()).z, camera.nearClipPlane, 1e-4f);
            EXPECT_GT(glm::dot(ray.Direction(), camera.Forward()), 0.0f);
            const Vector3 toPoint = point - ray.Origin();
            // The direction has unit length, so this dot product is the distance to the spot on
            // the ray closest to the point. That spot equals the point only if the ray really
            // passes through it.
            const float along = glm::dot(toPoint, ray.Direction());
            EXPECT_GT(along, 0.0f);
            EXPECT_TRUE(Near(ray.GetPoint(along), point, 1e-3f)) << test::Describe(point);
        }
    }
}

TEST_F(CameraProjectionTest, ViewportRaysAndPointsAgreeWithScreenOnes) {
    const Ray fromViewport = camera.ViewportPointToRay(Vector2(0.25f, 0.75f));
    // The same place in pixels: 0.25 * 1080 = 270 and 0.75 * 1920 = 1440.
    const Ray fromScreen = camera.ScreenPointToRay(Vector2(270, 1440));
    EXPECT_TRUE(Near(fromViewport.Origin(), fromScreen.Origin(), 1e-4f));
    EXPECT_TRUE(Near(fromViewport.Direction(), fromScreen.Direction(), 1e-5f));
    // The z of 40 has no influence on the direction.
    EXPECT_TRUE(Near(camera.ViewportPointToRay(Vector3(0.25f, 0.75f, 40)).Direction(),
                     fromViewport.Direction(), 1e-6f));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint(Vector3(0.5f, 0.5f, 3)),
                     camera.position + camera.Forward() * 3.0f, 1e-4f));
}

TEST_F(CameraProjectionTest, PointsBehindTheCameraGetANegativeDepth) {
    // The sign of z is what tells a point behind the camera from one in front, so callers have to
    // check it before trusting x and y.
    EXPECT_LT(camera.WorldToScreenPoint(InCameraSpace(0, 0, -4)).z, 0.0f);
    EXPECT_NEAR(camera.WorldToViewportPoint(InCameraSpace(1, 1, -4)).z, -4.0f, 1e-4f);
    // A point in the camera's own plane still maps to finite numbers.
    const Vector3 sideways = camera.WorldToScreenPoint(InCameraSpace(1, 0, 0));
    // The depth is about 0 here, and dividing by it unguarded could give infinity or NaN.
    EXPECT_TRUE(std::isfinite(sideways.x) && std::isfinite(sideways.y));
}

TEST_F(CameraProjectionTest, MatricesAgreeWithThePointMapping) {
    const Matrix4x4 worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Vector3 points[] = {InCameraSpace(1, 2, 6), InCameraSpace(-4, 0.5f, 30)};
    for (const Vector3& point : points) {
        // Normalised device coordinates run from -1 to 1, so halving and adding 0.5 brings them to
        // the 0 to 1 range of the viewport.
        const Vector3 ndc = MultiplyPoint(worldToClip, point);
        const Vector3 viewport = camera.WorldToViewportPoint(point);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
    // Clip depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(MultiplyPoint(worldToClip, InCameraSpace(0, 0, camera.nearClipPlane)).z, -1.0f,
                1e-3f);
    EXPECT_NEAR(MultiplyPoint(worldToClip, InCameraSpace(0, 0, camera.farClipPlane)).z, 1.0f,
                1e-3f);
    // Camera space keeps +Z forward: a point 3 units ahead has z = 3, with no sign flip as in the
    // usual OpenGL view matrix.
    EXPECT_TRUE(Near(MultiplyPoint3x4(camera.WorldToCameraMatrix(), InCameraSpace(1, 2, 3)),
                     Vector3(1, 2, 3), 1e-4f));
    EXPECT_TRUE(Near(MultiplyPoint3x4(camera.CameraToWorldMatrix(), Vector3(1, 2, 3)),
                     InCameraSpace(1, 2, 3), 1e-4f));
}

TEST_F(CameraProjectionTest, AnOffsetViewportCentresOnItsOwnRectangle) {
    // Screen points include the offset of the rectangle: the centre is 100 + 400 / 2 = 300 and 200
    // + 300 / 2 = 350, and the upper edge is 200 + 300 = 500.
    camera.pixelRect = Rect(100, 200, 400, 300);
    const Vector3 screen = camera.WorldToScreenPoint(InCameraSpace(0, 0, 9));
    EXPECT_TRUE(Near(screen, Vector3(300, 350, 9), 1e-3f));
    const float halfHeight = TanHalfFov() * 9.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(InCameraSpace(0, halfHeight, 9)).y, 500.0f, 1e-2f);
}

TEST(CameraProjection, AnEmptyRectangleStaysFinite) {
    CameraProjection camera;
    // Width and height of 0 would make the aspect ratio 0 / 0. Only finiteness is required here,
    // not a particular pixel or direction.
    camera.pixelRect = Rect(0, 0, 0, 0);
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(1, 1, 5));
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    const Ray ray = camera.ScreenPointToRay(Vector2(10, 10));
    EXPECT_TRUE(std::isfinite(ray.Direction().x));
}

}  // namespace
}  // namespace engine
