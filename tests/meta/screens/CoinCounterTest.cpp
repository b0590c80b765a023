// The coin counter driven frame by frame: bursts of particles pulled into the
// counter's collider, the count rising as they land, and the in-level panel
// crediting the save only on the counter's done report.

#include "meta/screens/CoinCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/util/Layers.h"
#include "data/DataTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"

namespace {

using Tavrel::Base::Layers;
using Kind = CoinCounter::Coinsplosion;

// What the counter showed and reported, frame by frame.
struct CountLog {
    // One entry for each frame stepped by RunCount, read after that frame has run.
    std::vector<int> shown;
    int starts = 0;
    // Also the stop signal for RunCount. It isn't reset within a test, so a second RunCount after
    // a finished count would return at once.
    int dones = 0;
};

// Builds a working counter by hand, with a collider to catch coins, a force field to pull them in
// and burst templates to throw them. Tests set a starting value, reward coins and step frames; the
// log records what was displayed and how often the start and done events fired.
class CoinCounterTest : public data_test::SavedWorld {
  protected:
    CoinCounterTest() {
        // A fixed seed makes the coins scatter the same way in each run, so the frame on which
        // they land doesn't vary.
        engine::Random::InitState(7);
        engine::Object* hud = world.CreateObject("Hud");
        engine::Object* object = world.CreateObject("CoinCounter", hud);
        // Ten units from the origin, where most bursts start, so coins spend time in flight and
        // the tests can see the count before they land.
        object->transform().SetPosition({0.0f, 0.0f, 10.0f});
        // Must match the layer mask set in Burst; otherwise the coins would pass through the
        // collider and not be counted as landed.
        object->SetLayer(Layers::UICoinCounter);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 2.0f});
        auto* field = object->AddComponent<engine::ParticleSystemForceField>();
        field->strength = 60.0f;
        field->drag = 3.0f;
        auto* label = world.CreateObject("Text", object)->AddComponent<engine::Text>();

        counter = object->AddComponent<CoinCounter>();
        counter->text = engine::Ref<engine::Text>(label);
        counter->collider = engine::Ref<engine::Collider>(box);
        counter->forceField = engine::Ref<engine::ParticleSystemForceField>(field);
        counter->coinsplosion = Burst("Coinsplosion");
        // Two kinds get a template. Stream is left without one on purpose, and the
        // missing-template test relies on that.
        counter->coinsplosionWide = Burst("CoinsplosionWide");
        counter->OnCountStart.AddListener(engine::Handler<>([this] { ++log.starts; }));
        counter->OnCountDone.AddListener(engine::Handler<>([this] { ++log.dones; }));
    }

    engine::Ref<engine::ParticleSystem> Burst(const std::string& name) {
        auto* burst = world.CreateTemplate(name)->AddComponent<engine::ParticleSystem>();
        burst->duration = 0.25f;
        burst->startSpeed = 2.0f;
        // Far longer than the flight, so coins land before they fade. A coin that misses is gone
        // after at most 0.25 + 8 seconds, about 495 frames at 60 a second, which fits in the 600
        // frames of RunCount.
        burst->startLifetime = 8.0f;
        burst->collisionEnabled = true;
        burst->collidesWith = Layers::UICoinCounter.Mask();
        burst->collisionRadius = 0.2f;
        return engine::Ref<engine::ParticleSystem>(burst);
    }

    // Steps frames until the count is done (or 600 frames pass), logging the display.
    void RunCount() {
        for (int i = 0; i < 600 && log.dones == 0; ++i) {
            world.Frame();
            log.shown.push_back(counter->CachedCoins());
        }
    }

    std::string Shown() const { return counter->text->text; }

    CoinCounter* counter = nullptr;
    CountLog log;
};

TEST_F(CoinCounterTest, ABurstCountsUpAsItsCoinsLandAndEndsOnTheEndValue) {
    counter->SetValue(100);
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, 10, Kind::Normal);
    EXPECT_TRUE(counter->IsCounting());
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(counter->TotalOnDone(), 110);
    EXPECT_EQ(Shown(), "100") << "nothing has landed yet";

    RunCount();
    ASSERT_EQ(log.dones, 1);
    bool sawPartway = false;
    // Each frame is compared with the one before. A value from 101 to 109 on some frame proves
    // that the count didn't jump straight from 100 to 110.
    for (std::size_t i = 1; i < log.shown.size(); ++i) {
        EXPECT_GE(log.shown[i], log.shown[i - 1]) << "the count only rises";
        sawPartway = sawPartway || (log.shown[i] > 100 && log.shown[i] < 110);
    }
    EXPECT_TRUE(sawPartway) << "coins are counted one by one as they land";
    EXPECT_EQ(counter->CachedCoins(), 110);
    EXPECT_EQ(Shown(), "110");
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(counter->LiveBursts(), 0);
    world.Frame();
    // The clone is looked up a frame after the count ends, which gives its removal time to take
    // effect.
    EXPECT_EQ(world.Find("Coinsplosion(Clone)"), nullptr) << "the spent burst is removed";
}

TEST_F(CoinCounterTest, TwoBurstsMakeOneCountThatEndsAfterTheLastOne) {
    counter->SetValue(0);
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, 5, Kind::Normal);
    world.Frames(10);
    // This overload names the end value itself. The count finishes on 40, not on 0 + 5 + 7 = 12.
    counter->RewardCoins({1.0f, 0.0f, 0.0f}, 7, 40, Kind::Wide);
    EXPECT_EQ(log.starts, 1) << "the second burst joins the running count";
    RunCount();
    EXPECT_EQ(log.dones, 1);
    EXPECT_EQ(counter->CachedCoins(), 40) << "the latest end value wins";
    // Half a second more, to catch a second done report from the other burst.
    world.Frames(30);
    EXPECT_EQ(log.dones, 1) << "nothing more to report";
}

struct EdgeCase {
    const char* name;
    int amount;
    bool catching;  // the counter's collider and field are on
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EdgeCase. Without it, failures would print the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinCounterEdgeTest : public CoinCounterTest,
                            public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CoinCounterEdgeTest, TheCountEndsOnTheEndValueWhateverLands) {
    const EdgeCase& c = GetParam();
    counter->SetValue(20);
    // Set before the reward, so that in the missing case no coin can land from the first frame on.
    counter->SetActive(c.catching);
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, c.amount, Kind::Normal);
    RunCount();
    ASSERT_EQ(log.dones, 1);
    if (!c.catching) {
        // The last entry is left out because that is the frame on which the count jumps to its end
        // value: the log reads 20, 20 and so on, then 26.
        for (std::size_t i = 0; i + 1 < log.shown.size(); ++i)
            EXPECT_EQ(log.shown[i], 20) << "a coin that misses is not counted";
    }
    if (c.amount == 0) {
        // The burst plays for 0.25 seconds, about 15 frames, so 20 leaves a small margin and still
        // rules out waiting for the lifetime of 8 seconds.
        EXPECT_LE(log.shown.size(), 20u) << "an empty burst ends when it stops playing";
    }
    EXPECT_EQ(counter->CachedCoins(), 20 + c.amount);
}

INSTANTIATE_TEST_SUITE_P(Bursts, CoinCounterEdgeTest,
                         ::testing::Values(EdgeCase{"NoCoins", 0, true},
                                           EdgeCase{"EveryCoinMisses", 6, false}),
                         [](const ::testing::TestParamInfo<EdgeCase>& param) {
                             // The name becomes part of the test name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

TEST_F(CoinCounterTest, DisablingTheCounterDropsItsBurstsWithoutReporting) {
    counter->SetValue(3);
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, 8, Kind::Normal);
    // Three frames keep the coins in the air, so the burst is still live when the counter is
    // switched off.
    world.Frames(3);
    counter->gameObject().SetActive(false);
    world.Frame();
    EXPECT_EQ(world.Find("Coinsplosion(Clone)"), nullptr);
    counter->gameObject().SetActive(true);
    world.Frames(60);
    EXPECT_EQ(log.dones, 0);
    EXPECT_TRUE(counter->IsCounting()) << "the count stays open until a later burst ends it";

    // The new burst joins the count that was left open, so there is no second start. The 8 coins
    // of the dropped burst still belong to the total: 3 + 8 + 2 = 13.
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, 2, Kind::Normal);
    EXPECT_EQ(log.starts, 1);
    RunCount();
    EXPECT_EQ(log.dones, 1);
    EXPECT_EQ(counter->CachedCoins(), 13);
}

TEST_F(CoinCounterTest, ACounterWithoutTheBurstKindShowsTheAmountNextFrame) {
    // Has to exist before RewardCoins, which logs the error during the call.
    engine::LogCapture capture;
    counter->SetValue(1);
    counter->RewardCoins({0.0f, 0.0f, 0.0f}, 4, Kind::Stream);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no burst template"));
    // With no coins to wait for, a single frame brings the count to 1 + 4 = 5 and reports done.
    world.Frame();
    EXPECT_EQ(log.dones, 1);
    EXPECT_EQ(counter->CachedCoins(), 5);
}

// The in-level panel holds the counter: the save is credited only on done.
class PanelCreditTest : public CoinCounterTest {
  protected:
    PanelCreditTest() {
        engine::Object* object = world.CreateObject("IngamePanel");
        // Kept inactive while its child and counter are put in place, so the panel finds both when
        // it wakes.
        object->SetActive(false);
        world.CreateObject("BuildSubPanel", object)->AddComponent<BuildSubPanel>();
        panel = object->AddComponent<IngamePanel>();
        panel->coinCounter = engine::Ref<CoinCounter>(counter);
        object->SetActive(true);
        // Added before the first frame, because the panel takes the counter's starting value from
        // the save when it starts.
        save->AddMoney(50);
        world.Frame();  // the panel starts: counter from the save, done listener added
    }

    IngamePanel* panel = nullptr;
};

TEST_F(PanelCreditTest, RewardsReachTheSaveOnlyWhenTheCounterIsDone) {
    ASSERT_EQ(counter->CachedCoins(), 50);
    panel->RewardCoinsOnCollection({0.0f, 0.0f, 0.0f}, 10, nullptr);
    world.Frames(5);
    panel->RewardCoinsOnBoxOpened({0.5f, 0.0f, 0.0f}, 20, nullptr);
    // Stepped by hand instead of with RunCount, so that the save can be checked before each frame.
    for (int i = 0; i < 600 && log.dones == 0; ++i) {
        EXPECT_EQ(save->Money(), 50) << "not before the count is done";
        world.Frame();
    }
    ASSERT_EQ(log.dones, 1);
    // 50 + 10 + 20: the second reward came in during the first count, so one done report covers
    // both.
    EXPECT_EQ(save->Money(), 80) << "both rewards credited together";
    EXPECT_EQ(panel->CoinsRewarding(), 0);
    EXPECT_EQ(counter->CachedCoins(), 80);
}

}  // namespace
