// The tap hints of the start boxes in the real scene "Main": the finger over
// the flap to tap next, hidden when that flap folds and shown again after
// the box's delay, silent from level 20 on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameSceneSupport.h"
#include "base/util/Layers.h"
#include "content/player/BoxSolver.h"
#include "engine/camera/Camera.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/TapTutorialPositionHint.h"
#include "gameplay/fx/IngameTapTutorial.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/PuzzleSubPanel.h"

namespace {

using game_test::GameScene;

// Records the show and hide signals of the boxes. The tests keep their scene in a local variable,
// so it is gone before the fixture that the listeners point to.
class TapHintsTest : public ::testing::Test {
  protected:
    // The listeners go in before the button is pressed, since the first hint can come as soon as
    // the box is there. ASSERT macros need a function returning void, so the box is handed over
    // through the field.
    void Open(GameScene& scene) {
        const auto& signals = scene.assets->data.boxSignals;
        signals.showTutorial->AddListener(TapTutorialEvent::HandlerType(
            [this](engine::Ref<engine::Transform> t) { shown.push_back(t); }));
        signals.hideTutorial->AddListener(
            TapTutorialEvent::HandlerType([this](engine::Ref<engine::Transform>) { ++hidden; }));
        ASSERT_TRUE(GameScene::Press(scene.BuildSub()->openBtn.Get()));
        scene.Seconds(1.5f);
        box = scene.GetLevel()->CurrentBox();
        ASSERT_NE(box, nullptr);
    }

    IngameTapTutorial* Finger(GameScene& scene) const {
        auto* puzzle = scene.Panel()->GetSubPanel<PuzzleSubPanel>();
        return puzzle != nullptr ? puzzle->tapTutorial.Get() : nullptr;
    }

    std::vector<engine::Ref<engine::Transform>> shown;
    int hidden = 0;
    Box* box = nullptr;
};

TEST_F(TapHintsTest, TheFingerPointsAtAFlapHidesWithItsFoldAndComesBackAfterTheDelay) {
    GameScene scene;
    Open(scene);
    ASSERT_FALSE(shown.empty()) << "the start box points at a flap";
    // The newest entry is the flap the finger should be following now.
    const engine::Transform* hinted = shown.back().Get();
    ASSERT_NE(hinted, nullptr);
    EXPECT_NE(hinted->GetComponent<TapTutorialPositionHint>(), nullptr);
    IngameTapTutorial* finger = Finger(scene);
    ASSERT_TRUE(GameScene::Shown(finger));
    EXPECT_EQ(finger->CurrentHint(), hinted);
    scene.world.Frame();
    // The finger sits where the flap shows.
    const engine::Vector3 flapOnScreen =
        engine::Camera::main()->WorldToScreenPoint(hinted->position());
    // The finger belongs to the UI camera and the flap to the main camera, so their world
    // positions cannot be compared. Both are projected to the screen and must agree within one
    // unit on each axis.
    const engine::Vector3 fingerOnScreen =
        Tavrel::Base::UiManager::Instance()->Camera()->WorldToScreenPoint(
            finger->transform().position());
    EXPECT_NEAR(fingerOnScreen.x, flapOnScreen.x, 1.0f);
    EXPECT_NEAR(fingerOnScreen.y, flapOnScreen.y, 1.0f);

    // Fold a hinted flap that shows by a tap on it.
    content::BoxSolver solver(scene.world,
                              engine::LayerMask(Tavrel::Base::Layers::BoxPartTouch.Mask() |
                                                Tavrel::Base::Layers::Styrofoam.Mask()),
                              100.0f);
    std::optional<engine::Vector2> point;
    // The search runs from the newest hint back, because the newest flap may not be visible from
    // the camera. Targets that no longer exist are skipped. When a point is found, hinted is the
    // flap it lies on, which the last check relies on.
    for (auto it = shown.rbegin(); it != shown.rend() && !point; ++it) {
        if (const engine::Transform* t = it->Get()) {
            hinted = t;
            if (const auto* side = t->GetComponentInParent<BoxSide>(true))
                point = solver.VisiblePoint(*side);
        }
    }
    ASSERT_TRUE(point.has_value()) << "a hinted flap shows";
    // Taken before the tap, so the checks below see only hints that came after it.
    const std::size_t before = shown.size();
    ASSERT_TRUE(solver.Tap(*point).folded);
    EXPECT_GE(hidden, 1);
    EXPECT_FALSE(GameScene::Shown(finger)) << "its own fold hides it";
    // The two waits bracket the delay: nothing new after 0.3 seconds, a new hint by 0.8 seconds in
    // total.
    scene.Seconds(0.3f);
    EXPECT_EQ(shown.size(), before) << "not before the delay";
    scene.Seconds(0.5f);
    // If that fold solved the box, no flap is left to point at and no further hint is due.
    if (!box->IsSolved()) {
        EXPECT_GT(shown.size(), before) << "another flap is pointed at after the delay";
        EXPECT_NE(shown.back().Get(), hinted);
    }
}

TEST_F(TapHintsTest, TheFingerHidesWhenWhatItFollowsIsGone) {
    GameScene scene;
    Open(scene);
    IngameTapTutorial* finger = Finger(scene);
    ASSERT_TRUE(GameScene::Shown(finger));
    // The whole box goes, and the hinted flap with it, without any fold that would hide the
    // finger.
    scene.world.Destroy(&box->gameObject());
    scene.world.Frames(2);
    EXPECT_FALSE(GameScene::Shown(finger));
}

TEST_F(TapHintsTest, FromLevelTwentyTheBoxesPointAtNothing) {
    // Level 20 itself is the first silent one, so the test sits right on the limit.
    SaveData110 saved = game_test::Progress(20);
    saved.openRooms = {"Room_LivingRoom", "Room_Kitchen"};
    saved.backlog = {game_test::Puzzle("Box_Small_01", "CoffeeTable_Top")};
    GameScene scene(saved, game_test::NoStartOffer);
    Open(scene);
    // The listeners were active from the start, so an empty list means no hint was sent, not
    // merely that the finger stayed hidden.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(GameScene::Shown(Finger(scene)));
}

}  // namespace
