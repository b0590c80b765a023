// A side of a shipped box that plays its wrong-move feedback blinks red,
// through the box's one blink controller.

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneSupport.h"
#include "engine/fx/FeedbackSequence.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxSideBase.h"
#include "gameplay/fx/BlinkFxColor.h"
#include "gameplay/fx/BlinkFxController.h"

namespace {

using game_test::GameScene;

// Plays the feedback of two sides in turn, without making a wrong move. The order matters: only a
// blink that is still running can show that the next one stops it.
TEST(BoxFeedback, AWrongMoveBlinksItsSideAndStopsTheBlinkBefore) {
    GameScene scene;
    ASSERT_TRUE(GameScene::Press(scene.BuildSub()->openBtn.Get()));
    scene.Seconds(1.5f);
    Box* box = scene.GetLevel()->CurrentBox();
    ASSERT_NE(box, nullptr);
    const std::vector<BoxSideBase*> sides =
        box->gameObject().GetComponentsInChildren<BoxSideBase>();
    // Both sides[0] and sides[1] are used below.
    ASSERT_GE(sides.size(), 2u);
    const auto* controller = box->GetComponent<BlinkFxController>();
    ASSERT_NE(controller, nullptr);

    sides[0]->wrongFeedback->PlayFeedbacks();
    // Looked up only after the feedback has played, so the test does not require the component to
    // be there beforehand.
    auto* first = sides[0]->GetComponent<BlinkFxColor>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Active());
    EXPECT_EQ(controller->activeFx.Get(), first);

    sides[1]->wrongFeedback->PlayFeedbacks();
    EXPECT_FALSE(first->Active()) << "one blink at a time";
    EXPECT_TRUE(sides[1]->GetComponent<BlinkFxColor>()->Active());
    // Stopping must also give the first side its colour back, or it would stay red.
    EXPECT_NE(sides[0]->mesh->material()->color(), engine::Color::kRed) << "restored";
}

}  // namespace
