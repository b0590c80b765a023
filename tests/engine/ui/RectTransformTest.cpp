/*
 * Checks where a UI rectangle lands for given anchors, pivot, size delta and anchored position,
 * and how points convert between screen, canvas and world. A table of worked-out layouts runs on
 * both canvas kinds; the other tests move a parent, the screen or a camera and read the results
 * again. Each test builds its own world with a UiTestScene inside it and acts through
 * RectTransform and Canvas. After changing the screen or the UI scene's camera, a test runs a
 * world frame before it reads the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::test::CanvasKind;
using engine::test::Near;
using engine::test::UiTestScene;

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected, float tolerance) {
    // The tolerance is inclusive and applies to each of the four numbers on its own. A NaN in
    // either rectangle makes a comparison false, so it counts as a mismatch.
    const bool close = std::fabs(actual.x - expected.x) <= tolerance &&
                       std::fabs(actual.y - expected.y) <= tolerance &&
                       std::fabs(actual.width - expected.width) <= tolerance &&
                       std::fabs(actual.height - expected.height) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.width << " x "
           << expected.height << ")";
}

struct LayoutCase {
    const char* name;
    // Anchors are fractions of the parent. Size is the anchor span plus sizeDelta, and position
    // offsets the pivot from the point at the same fraction of the anchor span.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect canvasRect;  // on the 1080 x 1920 canvas, centre origin
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// TopRightCorner, worked through: the anchor point is (540, 960), the position moves the pivot to
// (530, 950), and a pivot of {1, 1} puts the minimum corner 100 x 50 below and left of it, at
// (430, 900). With stretched anchors sizeDelta is added to the span, so StretchWithMargins is 1080
// - 40 = 1040 wide.
const LayoutCase kLayouts[] = {
    {"CentredBox",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     Rect(-100, -50, 200, 100)},
    {"OffCentreBox",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {150, -300},
     Rect(50, -350, 200, 100)},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, Rect(430, 900, 100, 50)},
    {"BottomLeftPivotCorner", {0, 0}, {0, 0}, {0, 0}, {80, 80}, {20, 30}, Rect(-520, -930, 80, 80)},
    {"StretchWithMargins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-40, -60},
     {0, 0},
     Rect(-520, -930, 1040, 1860)},
    {"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 0}, Rect(-540, -960, 1080, 200)},
    {"RightHalfShifted",
     {0.5f, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 100},
     Rect(0, -860, 540, 1920)},
};

class LayoutTable : public ::testing::TestWithParam<std::tuple<CanvasKind, LayoutCase>> {};

TEST_P(LayoutTable, PlacesTheRectangleOnTheCanvasAndTheScreen) {
    const auto& [kind, c] = GetParam();
    engine::World world;
    UiTestScene scene(world, kind);
    engine::RectTransform* rect =
        scene.AddRect("Rect", nullptr, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);

    EXPECT_TRUE(Near(rect->anchoredPosition(), c.position, 1e-3f));
    EXPECT_TRUE(Near(rect->size(), c.canvasRect.Size(), 1e-3f));
    EXPECT_TRUE(SameRect(rect->CanvasRect(), c.canvasRect, 0.05f));
    // On a 1:1 canvas a canvas unit is a pixel, counted from the screen's middle.
    const Rect onScreen(c.canvasRect.x + 540.0f, c.canvasRect.y + 960.0f, c.canvasRect.width,
                        c.canvasRect.height);
    // OffCentreBox starts at (50, -350) on the canvas, so at pixel (590, 610).
    EXPECT_TRUE(SameRect(rect->ScreenRect(), onScreen, 0.05f));
    EXPECT_TRUE(rect->ContainsScreenPoint(onScreen.Center()));
    // One pixel past the maximum corner on both axes, which leaves the exact edge out of the test.
    EXPECT_FALSE(rect->ContainsScreenPoint(onScreen.Max() + Vector2{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(RectTransform, LayoutTable,
                         ::testing::Combine(::testing::Values(CanvasKind::Camera,
                                                              CanvasKind::Screen),
                                            ::testing::ValuesIn(kLayouts)),
                         [](const auto& param) {
                             // Test names must be unique within the suite, so the canvas kind is
                             // put before the layout name: 2 kinds times 7 layouts give 14 tests.
                             return std::string(engine::test::KindName(std::get<0>(param.param))) +
                                    std::get<1>(param.param).name;
                         });

class RectTransformTest : public ::testing::TestWithParam<CanvasKind> {
  protected:
    // Members are initialised in declaration order, and scene takes a reference to world in its
    // initialiser, so world must come first.
    engine::World world;
    UiTestScene scene{world, GetParam()};
};

TEST_P(RectTransformTest, ChildrenKeepTheirAnchorsWhenTheParentOrTheScreenChanges) {
    engine::RectTransform* panel =
        scene.AddRect("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0});
    engine::RectTransform* corner =
        scene.AddRect("Close", &panel->gameObject(), {1, 1}, {1, 1}, {1, 1}, {60, 60}, {-5, -5});
    // The panel is 980 x 1820 with its top right corner at (490, 910). The button's pivot sits 5
    // in from there, at (485, 905), and its 60 x 60 box starts at (425, 845).
    EXPECT_TRUE(SameRect(corner->CanvasRect(), Rect(425, 845, 60, 60), 0.05f));

    // The panel narrows to 780 around its centre, so its right edge moves from 490 to 390 and the
    // button moves left by 100.
    panel->SetSizeDelta({-300, -100});
    EXPECT_TRUE(SameRect(corner->CanvasRect(), Rect(325, 845, 60, 60), 0.05f))
        << "the close button follows the panel's corner";

    // With pivot {0, 0} the reference point becomes the canvas's bottom left corner, (-540, -960).
    // The panel's top right corner is then (240, 860), which puts the button at 240 - 65 = 175 and
    // 860 - 65 = 795.
    panel->SetPivot({0, 0});
    EXPECT_TRUE(Near(panel->anchoredPosition(), Vector2{0, 0}, 1e-3f));
    EXPECT_TRUE(SameRect(panel->CanvasRect(), Rect(-540, -960, 780, 1820), 0.05f))
        << "a new pivot with the same anchored position moves the rectangle";
    EXPECT_TRUE(SameRect(corner->CanvasRect(), Rect(175, 795, 60, 60), 0.05f))
        << "and the child with it";

    // Centring the pivot again puts the panel's right edge back at 390, so the screen change below
    // alters only the button's height: the panel's top is (2160 - 100) / 2 = 1030, and 1030 - 65 =
    // 965.
    panel->SetPivot({0.5f, 0.5f});
    world.screen() = {1080, 2160};
    world.Frame();
    EXPECT_TRUE(Near(scene.canvas->size(), Vector2{1080, 2160}, 1e-3f));
    EXPECT_TRUE(SameRect(corner->CanvasRect(), Rect(325, 965, 60, 60), 0.05f))
        << "a taller screen keeps the button in its corner";
}

TEST_P(RectTransformTest, MovingTheTransformMovesTheRectangle) {
    engine::RectTransform* box = scene.AddBox("Box", nullptr, {100, 100}, {0, 0});
    const Vector3 target = scene.canvas->CanvasToWorldPoint({200, 300});
    // Only the world position is set here; the anchored position has to be derived back from it.
    // The 100 x 100 box then covers 150 to 250 across, so the canvas centre no longer hits it.
    box->transform().SetPosition(target);
    EXPECT_TRUE(Near(box->anchoredPosition(), Vector2{200, 300}, 0.01f));
    EXPECT_TRUE(box->ContainsScreenPoint(scene.ScreenAt({200, 300})));
    EXPECT_FALSE(box->ContainsScreenPoint(scene.ScreenAt({0, 0})));
}

TEST_P(RectTransformTest, ConversionsBetweenScreenCanvasAndWorldRoundTrip) {
    engine::Canvas& canvas = *scene.canvas;
    // The reference shape differs from the screen's: 1080 / 540 is 2 but 1920 / 900 is about 2.13.
    // The canvas therefore can't keep both reference sides, yet it must still have the screen's
    // aspect.
    canvas.referenceResolution = {540, 900};
    canvas.matchWidthOrHeight = 0.5f;
    // The placement is refreshed by hand because no frame runs in this test.
    canvas.UpdatePlacement();
    const Vector2 size = canvas.size();
    EXPECT_NEAR(size.x / size.y, 1080.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(canvas.ScaleFactor() * size.x, 1080.0f, 1e-2f);

    // The samples include the origin pixel, the exact middle and points near the edges, so an
    // offset or scale error can't cancel out at the centre.
    for (const Vector2& screen :
         {Vector2{0, 0}, Vector2{540, 960}, Vector2{1079, 12}, Vector2{77, 1800}}) {
        SCOPED_TRACE(engine::test::Describe(screen));
        const Vector2 onCanvas = canvas.ScreenToCanvasPoint(screen);
        EXPECT_TRUE(Near(canvas.CanvasToScreenPoint(onCanvas), screen, 1e-2f));
        const Vector3 onPlane = canvas.ScreenToWorldPoint(screen);
        EXPECT_TRUE(Near(canvas.WorldToScreenPoint(onPlane), screen, 0.05f));
        EXPECT_TRUE(Near(canvas.WorldToCanvasPoint(onPlane), onCanvas, 0.05f));
        EXPECT_TRUE(Near(canvas.CanvasToWorldPoint(onCanvas), onPlane, 1e-3f));
        // The canvas object's own space is canvas space.
        const Vector3 local = canvas.transform().InverseTransformPoint(onPlane);
        EXPECT_TRUE(Near(Vector2{local.x, local.y}, onCanvas, 0.05f));
        EXPECT_NEAR(local.z, 0.0f, 1e-3f);
    }
}

// Runs on the camera canvas alone, since it depends on the canvas being carried along by its
// camera.
TEST(CanvasPlacement, FollowsTheCameraAfterTheFrame) {
    engine::World world;
    UiTestScene scene(world, CanvasKind::Camera);
    engine::RectTransform* box = scene.AddBox("Box", nullptr, {100, 100}, {-200, 400});
    scene.camera->transform().SetPosition({-20, 7, 1});
    scene.camera->transform().SetRotation(engine::Euler(-15, -40, 5));
    world.Frame();
    // The box keeps its pixel, (340, 1360), although the camera has moved and turned, because the
    // canvas moved with it.
    EXPECT_TRUE(Near(scene.canvas->WorldToScreenPoint(box->transform().position()),
                     Vector2{540 - 200, 960 + 400}, 0.05f));
    // The canvas centre belongs on the camera's forward axis, planeDistance away from it.
    const Vector3 ahead = scene.camera->transform().position() +
                          scene.camera->transform().forward() * scene.canvas->planeDistance;
    EXPECT_TRUE(Near(scene.canvas->transform().position(), ahead, 1e-3f));
}

TEST_P(RectTransformTest, AScenePointShowsWhereItsCameraSeesIt) {
    engine::Object* sceneCamObject = world.CreateObject("SceneCamera");
    sceneCamObject->transform().SetPosition({0, 10, -10});
    sceneCamObject->transform().SetRotation(engine::Euler(45, 0, 0));
    auto* sceneCam = sceneCamObject->AddComponent<engine::Camera>();
    const Vector3 box{1.5f, 0.0f, 2.0f};
    const Vector3 screen = sceneCam->WorldToScreenPoint(box);
    // This overload projects through the given camera instead of the canvas's own. Turning the
    // result back into a screen point must give the pixel that sceneCam reported; the depth in
    // screen.z plays no part.
    const Vector2 onCanvas = scene.canvas->WorldToCanvasPoint(box, *sceneCam);
    EXPECT_TRUE(
        Near(scene.canvas->CanvasToScreenPoint(onCanvas), Vector2{screen.x, screen.y}, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Canvas, RectTransformTest,
                         ::testing::Values(CanvasKind::Camera, CanvasKind::Screen),
                         [](const auto& param) { return engine::test::KindName(param.param); });

}  // namespace
