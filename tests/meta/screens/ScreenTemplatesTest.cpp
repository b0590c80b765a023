// The screen templates the content builds: one per screen class, each shown
// by the screen manager as a working copy.

#include "content/ScreenContent.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/BuildOverlay.h"
#include "gameplay/fx/IngameTapTutorial.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/challenges/ChallengePlayOverlay.h"
#include "meta/offers/OfferOverlay.h"
#include "meta/prizes/TokenCounter.h"
#include "meta/screens/BoxCoinOverlay.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/ExitGameOverlay.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/KeyOverlay.h"
#include "meta/screens/LevelCompleteOverlay.h"
#include "meta/screens/LevelCompletePetOverlay.h"
#include "meta/screens/OptionsOverlay.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/ScreenTestSupport.h"
#include "meta/screens/TutorialTapOverlay.h"

namespace {

// A template copy keeps only what the copy constructor copies: every screen
// component must have one.
template <class... T>
constexpr bool kAllCopyable = (std::is_copy_constructible_v<T> && ...);
// Checked while compiling, so a listed component that loses its copy constructor stops the build
// before a test can run. The fold joins the answers with &&, and one type that can't be copied
// makes the whole condition false. A new screen component is covered only once it is added to this
// list.
static_assert(
    kAllCopyable<IngamePanel, PuzzleSubPanel, BuildSubPanel, BuildSubAutoBuild, BuildSubChallenge,
                 BuildSubChallengeCounter, BuildSubHouse, BuildSubHouseNewItems, IngameLevelNumber,
                 IngameBoxProgress, IngameWorldProgress, ingameWorldProgressPrize,
                 WorldProgressSlot, TokenCounter, IngameTapTutorial, LevelCompleteOverlay,
                 ClaimTimingBtn, LevelCompletePetOverlay, KeyOverlay, BoxCoinOverlay,
                 ItemCompleteOverlay, ItemCompleteSellHat>);

class ScreenTemplatesTest : public screens_test::ScreensTest {};

template <class T>
void ExpectShownAsOverlay(Tavrel::Base::UiManager& ui) {
    // The ASSERT in this void helper returns from the helper alone. If one overlay comes back
    // null, the calling test still goes on to try the overlays after it.
    T* overlay = ui.ShowOverlay<T>();
    ASSERT_NE(overlay, nullptr) << T::kPanelTypeName;
    EXPECT_TRUE(overlay->gameObject().activeInHierarchy()) << T::kPanelTypeName;
    // Tells the working copy from the stored template: handing out the template itself would fail
    // here even though it was active.
    EXPECT_FALSE(overlay->gameObject().IsTemplate());
    overlay->Hide();
}

TEST_F(ScreenTemplatesTest, EveryScreenHasOneTemplateAndShows) {
    // One IngamePanel plus the thirteen overlays shown below. A new screen needs this count raised
    // and a line of its own further down.
    EXPECT_EQ(collection->panels.size(), 14u);
    for (const auto& ref : collection->panels) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_TRUE(ref->gameObject().IsTemplate());
        EXPECT_FALSE(ref->gameObject().activeSelf()) << ref->PanelTypeName();
    }
    // The panel goes up first and stays up, so each overlay is shown over it as in play.
    ASSERT_NE(ShowPanel(), nullptr);
    EXPECT_NE(panel->GetSubPanel<BuildSubPanel>(), nullptr);
    ExpectShownAsOverlay<LevelCompleteOverlay>(*ui);
    ExpectShownAsOverlay<LevelCompletePetOverlay>(*ui);
    ExpectShownAsOverlay<KeyOverlay>(*ui);
    ExpectShownAsOverlay<BoxCoinOverlay>(*ui);
    ExpectShownAsOverlay<ItemCompleteOverlay>(*ui);
    ExpectShownAsOverlay<OptionsOverlay>(*ui);
    ExpectShownAsOverlay<ExitGameOverlay>(*ui);
    ExpectShownAsOverlay<ChallengeOverlay>(*ui);
    ExpectShownAsOverlay<AutoBuildOverlay>(*ui);
    ExpectShownAsOverlay<ChallengePlayOverlay>(*ui);
    ExpectShownAsOverlay<BuildOverlay>(*ui);
    ExpectShownAsOverlay<OfferOverlay>(*ui);
    ExpectShownAsOverlay<TutorialTapOverlay>(*ui);
    // Checked last so that it covers the panel and all the overlays. The fixture's log has been
    // capturing since before the templates were built.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "no screen complains";
}

TEST_F(ScreenTemplatesTest, ThePanelLetsTapsThroughToThePlayField) {
    ShowPanel();
    panel->SetAsSolvingBox(false);
    const engine::Camera& main = *engine::Camera::main();
    // Projects a point half a unit above the origin through the main camera, so the tested pixel
    // follows the camera's position instead of being a fixed screen coordinate. Only x and y are
    // passed on, as depth has no part in the interface test.
    const engine::Vector3 box = main.WorldToScreenPoint({0.0f, 0.5f, 0.0f});
    EXPECT_FALSE(engine::ui::IsPointerOverUi({box.x, box.y}))
        << "nothing of the panel lies over the box";
}

}  // namespace
