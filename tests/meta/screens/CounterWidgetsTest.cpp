// The small widgets around the coin counter: the coins-for-video button, the
// moves bonus with its counter, and the counter panel. Rewards fly through
// the in-level panel, shown by the screen manager as the game shows it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "base/values/IntValue.h"
#include "data/DataTestSupport.h"
#include "data/config/TavrelConfig.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "gameplay/startup/Main.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/CoinCounter.h"
#include "meta/screens/CoinCounterPanel.h"
#include "meta/screens/CoinsForRv.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/MoveCounter.h"
#include "meta/screens/MoveOverlay.h"
#include "meta/screens/TavrelButton.h"
#include "sdkbridge/ADManager.h"

namespace {

// Runs the small reward widgets against a real in-level panel that a UiManager has put on screen.
// A widget sends its coins to that panel, whose counter plays a short burst, and the save is
// credited once the count is done. Derived fixtures hang their widget under the canvas and step
// frames until the reward shows up as pending, then wait for Credited before reading the money.
// The counter panel is tested on its own counter instead and leaves the save alone.
class CounterWidgetsTest : public data_test::SavedWorld {
  protected:
    CounterWidgetsTest() {
        // The switch for the moves bonus. The move overlay test expects its counter to be visible
        // because of it.
        config->moves = TavrelConfigBool([] { return true; });
        engine::Object* mainObject = world.CreateObject("Main");
        // Main is never activated in this fixture; it is there to hold the config.
        mainObject->SetActive(false);
        mainObject->AddComponent<Main>()->config = config;

        // Bursts that fly nowhere: the count ends when their coins have faded.
        burst = world.CreateTemplate("Coinsplosion")->AddComponent<engine::ParticleSystem>();
        // 0.1 seconds of playing plus 0.2 of lifetime: a burst is over after about 18 frames, well
        // inside the waits used below.
        burst->duration = 0.1f;
        burst->startLifetime = 0.2f;

        auto screens = std::make_shared<Tavrel::Base::UiElementsCollection>();
        engine::Object* panelRoot = world.CreateTemplate("IngamePanel");
        // Inactive while the counter and the sub-panel are attached, so nothing wakes half wired.
        panelRoot->SetActive(false);
        panelRoot->AddComponent<engine::RectTransform>()->Stretch();
        auto* counter = Counter(*panelRoot, "CoinCounter");
        world.CreateObject("BuildSubPanel", panelRoot)->AddComponent<BuildSubPanel>();
        auto* panel = panelRoot->AddComponent<IngamePanel>();
        panel->coinCounter = engine::Ref<CoinCounter>(counter);
        // What goes into the collection is the template. Tests should take the shown panel from
        // Panel() and not hold on to this pointer.
        screens->panels.emplace_back(panel);

        engine::Object* cam = world.CreateObject("UiCamera");
        auto* uiCamera = cam->AddComponent<engine::Camera>();
        engine::Object* host = world.CreateObject("Canvas");
        // The manager must have its collection before it wakes, so the canvas is activated after
        // uiElements is set.
        host->SetActive(false);
        host->AddComponent<engine::Canvas>()->worldCamera = engine::Ref<engine::Camera>(uiCamera);
        host->AddComponent<engine::RectTransform>();
        ui = host->AddComponent<Tavrel::Base::UiManager>();
        ui->uiElements = screens;
        host->SetActive(true);
        ui->ShowPanel<IngamePanel>();
        // One frame lets the panel start, which is when it sets up its counter and listens for the
        // done report.
        world.Frame();
    }

    // Makes a counter without collider or force field, so no coin can land and the end value
    // appears when the burst has faded. The burst template must exist before this is called.
    CoinCounter* Counter(engine::Object& parent, const std::string& name) {
        engine::Object* object = world.CreateObject(name, &parent);
        auto* label = world.CreateObject("Amount", object)->AddComponent<engine::Text>();
        auto* counter = object->AddComponent<CoinCounter>();
        counter->text = engine::Ref<engine::Text>(label);
        counter->coinsplosion = engine::Ref<engine::ParticleSystem>(burst);
        counter->coinsplosionWide = counter->coinsplosion;
        return counter;
    }

    // Asks the manager each time, so it follows whichever panel is current.
    IngamePanel* Panel() const { return ui->GetCurrentPanelAs<IngamePanel>(); }

    // Waits until the count has ended and no reward is pending, and returns false if that takes
    // more than maxFrames. It is also true before a reward has begun, so a test must first see the
    // reward start, or it could pass too early.
    bool Credited(int maxFrames = 300) {
        return world.RunUntil(
            [&] { return !Panel()->coinCounter->IsCounting() && Panel()->CoinsRewarding() == 0; },
            maxFrames);
    }

    std::shared_ptr<TavrelConfig> config = std::make_shared<TavrelConfig>();
    engine::ParticleSystem* burst = nullptr;
    Tavrel::Base::UiManager* ui = nullptr;
};

// ------------------------------------------------------------------ coins for a video

class CoinsForRvTest : public CounterWidgetsTest {
  protected:
    CoinsForRvTest() {
        engine::Object* object = world.CreateObject("CoinsForRv", &ui->gameObject());
        // Activated after the placement id is set, so the widget already knows its video when it
        // wakes. The button and label are not assigned to it; it has to find them among its
        // children.
        object->SetActive(false);
        engine::Object* buttonObject = world.CreateObject("Button", object);
        button = buttonObject->AddComponent<engine::Button>();
        label = world.CreateObject("Label", buttonObject)->AddComponent<engine::Text>();
        rv = object->AddComponent<CoinsForRv>();
        rv->rvPlacementId = "coins_rv";
        object->SetActive(true);
    }

    // Clicks; the device answers the video about a second later.
    void Watch() {
        // A failed ASSERT in a helper leaves the helper and not the test, so the caller would
        // carry on after a failed click.
        ASSERT_TRUE(engine::ui::Click(*button));
        EXPECT_FALSE(button->interactable) << "off while the video plays";
    }

    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    CoinsForRv* rv = nullptr;
};

TEST_F(CoinsForRvTest, AWatchedVideoGivesItsCoinsOncePerEnabling) {
    // The amount comes from the widget's own default; the fixture doesn't set one.
    EXPECT_EQ(label->text, "+100");
    EXPECT_TRUE(button->interactable) << "a video is ready";
    Watch();
    // 120 frames are two seconds, enough for a video that takes about one. The coins are pending
    // at this point, and the save still reads 0.
    ASSERT_TRUE(world.RunUntil([&] { return Panel()->CoinsRewarding() == 100; }, 120))
        << "flying into the counter";
    EXPECT_EQ(save->Money(), 0);
    ASSERT_TRUE(Credited());
    EXPECT_EQ(save->Money(), 100);
    // Half a second after the credit, to make sure the button doesn't come back by itself.
    world.Frames(30);
    EXPECT_FALSE(button->interactable) << "once per enabling";

    // Switching the widget off and on counts as a new enabling and allows one more video, which
    // brings the total to 100 + 100 = 200.
    rv->gameObject().SetActive(false);
    rv->gameObject().SetActive(true);
    EXPECT_TRUE(button->interactable);
    Watch();
    ASSERT_TRUE(world.RunUntil([&] { return Panel()->CoinsRewarding() == 100; }, 120));
    ASSERT_TRUE(Credited());
    EXPECT_EQ(save->Money(), 200);
}

TEST_F(CoinsForRvTest, AFailedVideoGivesNothingAndFreesTheButton) {
    // Set before the click, so the result is in place when the video is requested.
    Zg::ADManager::Instance().videoResult = Zg::ADResult::Failed;
    Watch();
    ASSERT_TRUE(world.RunUntil([&] { return button->interactable; }, 120))
        << "usable again after the failure";
    // The button is free again by now; the extra frames would reveal a reward that arrives late.
    world.Frames(30);
    EXPECT_EQ(Panel()->CoinsRewarding(), 0);
    EXPECT_EQ(save->Money(), 0);
}

// ------------------------------------------------------------------ the moves bonus

class MoveOverlayTest : public CounterWidgetsTest {
  protected:
    MoveOverlayTest() {
        engine::Object* object = world.CreateObject("MoveOverlay", &ui->gameObject());
        // The overlay stays asleep until the listener, counter, claim button and texts are all in
        // place.
        object->SetActive(false);
        auto* listener = object->AddComponent<Tavrel::Base::IntValueListener>();
        // The listener shares this value with the fixture, so SetValue in a test changes the
        // number of moves the overlay works with.
        listener->value = movesLeft;

        engine::Object* counterObject = world.CreateObject("MoveCounter", object);
        animator = counterObject->AddComponent<engine::Animator>();
        counter = counterObject->AddComponent<MoveCounter>();
        counter->count = engine::Ref<engine::Text>(
            world.CreateObject("Count", counterObject)->AddComponent<engine::Text>());
        counter->amountPerMove = engine::Ref<engine::Text>(
            world.CreateObject("PerMove", counterObject)->AddComponent<engine::Text>());

        engine::Object* claimObject = world.CreateObject("Claim", object);
        // The plain button goes on first; TavrelButton sits on the same object and hands it out
        // through Button().
        claimObject->AddComponent<engine::Button>();
        claim = claimObject->AddComponent<TavrelButton>();
        engine::Object* center = world.CreateObject("Center", object);

        overlay = object->AddComponent<MoveOverlay>();
        overlay->claimBtn = engine::Ref<TavrelButton>(claim);
        overlay->counter = engine::Ref<MoveCounter>(counter);
        overlay->coinsplosionCenter =
            engine::Ref<engine::RectTransform>(center->AddComponent<engine::RectTransform>());
        overlay->coinsPerMoveLeft = engine::Ref<engine::Text>(
            world.CreateObject("PerMoveLeft", object)->AddComponent<engine::Text>());
        object->SetActive(true);
    }

    std::shared_ptr<Tavrel::Base::IntValue> movesLeft = std::make_shared<Tavrel::Base::IntValue>();
    engine::Animator* animator = nullptr;
    MoveCounter* counter = nullptr;
    TavrelButton* claim = nullptr;
    MoveOverlay* overlay = nullptr;
};

TEST_F(MoveOverlayTest, TheMovesLeftArePaidOutMoveByMove) {
    // The value behind the overlay and the number on the counter are set separately, so a test has
    // to keep the two equal.
    movesLeft->SetValue(2);
    counter->SetCount(2);
    overlay->Show();
    EXPECT_TRUE(counter->gameObject().activeSelf()) << "the moves switch is on";
    EXPECT_FALSE(claim->gameObject().activeSelf());
    EXPECT_EQ(overlay->coinsPerMoveLeft->text, "100");
    EXPECT_EQ(counter->amountPerMove->text, "100");

    // The claim button is hidden until the item is freed, and the same call plays the counter's
    // "Complete" animation.
    overlay->OnItemFreed();
    EXPECT_TRUE(claim->gameObject().activeSelf());
    EXPECT_EQ(animator->TriggerCount("Complete"), 1);
    ASSERT_TRUE(engine::ui::Click(*claim->Button()));
    EXPECT_FALSE(claim->gameObject().activeSelf());

    // At 60 frames a second the checks fall at 0.5, 0.7 and 1.0 seconds after the click. The first
    // move is paid between the first two and the second between the last two, each lowering the
    // counter by one.
    world.Frames(30);  // 0.5 s: nothing paid yet
    EXPECT_EQ(animator->TriggerCount("Claim"), 0);
    world.Frames(12);
    EXPECT_EQ(animator->TriggerCount("Claim"), 1);
    EXPECT_EQ(counter->count->text, "1");
    world.Frames(18);
    EXPECT_EQ(animator->TriggerCount("Claim"), 2);
    EXPECT_EQ(counter->count->text, "0");
    ASSERT_TRUE(world.RunUntil([&] { return !overlay->gameObject().activeSelf(); }, 120))
        << "the overlay hides itself at the end";
    EXPECT_EQ(animator->TriggerCount("Reset"), 1);
    // The overlay is already hidden here, but the coins are still being counted in the in-level
    // panel.
    ASSERT_TRUE(Credited());
    // Two moves at 100 coins each.
    EXPECT_EQ(save->Money(), 200);
}

TEST_F(MoveOverlayTest, WithoutMovesLeftTheOverlayHidesItself) {
    movesLeft->SetValue(0);
    overlay->Show();
    // With no moves there is nothing to claim: the overlay closes within this call and the claim
    // button never appears.
    overlay->OnItemFreed();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(claim->gameObject().activeSelf());
}

TEST_F(MoveOverlayTest, TheCounterShowsNoNegativeMovesAndHidesWhenRunOut) {
    // A negative count is shown as 0.
    counter->SetCount(-2);
    EXPECT_EQ(counter->count->text, "0");
    counter->SetCount(3);
    // The step from 3 to 0 starts the delay before hiding. Nothing has happened after 30 frames,
    // and the trigger has fired by frame 42.
    counter->SetCount(0);
    world.Frames(30);
    EXPECT_EQ(animator->TriggerCount("Hide"), 0) << "0.6 s later";
    world.Frames(12);
    EXPECT_EQ(animator->TriggerCount("Hide"), 1);
    // From 0 to 0 is no fall. A full second passes, longer than the delay, and the trigger count
    // stays at 1.
    counter->SetCount(0);
    world.Frames(60);
    EXPECT_EQ(animator->TriggerCount("Hide"), 1) << "only when the count falls to 0";
}

// ------------------------------------------------------------------ the counter panel

TEST_F(CounterWidgetsTest, TheCounterPanelRewardsOnTopOfItsCounter) {
    engine::Object* object = world.CreateObject("CoinCounterPanel", &ui->gameObject());
    auto* panel = object->AddComponent<CoinCounterPanel>();
    CoinCounter* counter = Counter(*object, "Counter");
    panel->counter = engine::Ref<CoinCounter>(counter);
    panel->SetCount(40);
    // The total is worked out from the counter's own value, 40 + 5 = 45, and the 9999 has no
    // effect.
    panel->RewardCoins({0.0f, 0.0f, 0.0f}, 5, 9999);
    EXPECT_EQ(counter->TotalOnDone(), 45) << "the end total given is not used";
    // Waits on this panel's own counter. Credited wouldn't do, as it watches the counter of the
    // in-level panel.
    ASSERT_TRUE(world.RunUntil([&] { return !counter->IsCounting(); }, 120));
    EXPECT_EQ(counter->CachedCoins(), 45);
}

}  // namespace
