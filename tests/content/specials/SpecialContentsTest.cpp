// The special contents of boxes in the real scene "Main": what each pays,
// the screens it shows, the save fields it changes and the route the level
// takes, played by the built-in player through taps and button presses.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/util/Layers.h"
#include "content/GameSceneSupport.h"
#include "content/player/BoxSolver.h"
#include "data/db/BoxDB.h"
#include "data/db/ChallengeData.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/specials/CollectableBase.h"
#include "gameplay/box/specials/SpecialPartFreeCoinGems.h"
#include "gameplay/box/specials/SpecialPartFreePet.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/house/PetCarrier.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/LevelCompletePetOverlay.h"

namespace {

using game_test::GameScene;

// At `level` with one box holding `part` in the backlog.
SaveData110 Progress(int level, const char* part) {
    // The backlog is replaced, not extended, so the level opens exactly this box and its content
    // is known.
    SaveData110 saved = game_test::Progress(level);
    saved.backlog = {game_test::Puzzle("Box_Small_01", part)};
    return saved;
}

// The whole line has to match, so an event in the table must be spelled out in full.
bool Has(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// One row of the table: the state a level starts from and what the save must hold after it.
// Wrenches are compared exactly, but gems only as a lower bound, since a heap can be drawn at
// random; a row that knows the exact number checks it in more.
struct ContentCase {
    const char* name;
    int level;
    const char* part;      // in the box
    bool autobuild;        // the configuration switch
    const char* linePart;  // what the level reports as freed
    int levelAfter;        // the saved level once the loop waits again
    int wrenches;
    int gemsAtLeast;
    const char* event;  // one of the player's lines
    std::function<void(const SaveData110&)> more;
};

// gtest finds this by argument lookup and prints the row's name in failures; without it the struct
// would be shown as raw bytes.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(SpecialContentTest, PaysAndTakesItsRoute) {
    const ContentCase& c = GetParam();
    // The switch is copied into on, so the stored function does not refer back to the row. This
    // lambda takes the place where other tests pass NoStartOffer, so it has to call that itself.
    GameScene scene(Progress(c.level, c.part), [&c](TavrelConfig& config) {
        const bool on = c.autobuild;
        config.autobuild = TavrelConfigBool([on] { return on; });
        game_test::NoStartOffer(config);
    });
    const auto lines = scene.Play(1);
    // Play returns a line per level played. The check must stop the test here, because the code
    // below reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].part, c.linePart);
    if (*c.event != '\0') {
        EXPECT_TRUE(Has(lines[0].events, c.event)) << ::testing::PrintToString(lines[0].events);
    }
    // One snapshot taken after the level serves the checks that follow, so they see the same
    // state.
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.level, c.levelAfter);
    EXPECT_EQ(record.wrenches, c.wrenches);
    EXPECT_GE(record.gems, c.gemsAtLeast);
    EXPECT_EQ(record.freePart, "") << "a special content never waits for a slot";
    for (const SlotData& slot : record.buildSlots)
        EXPECT_TRUE(slot.itemId.empty()) << "nothing reached the build area";
    // A row may pass nullptr here, and calling an empty std::function would throw.
    if (c.more)
        c.more(record);
}

// The level goes up by one in these rows except for the adopted pet, which stays on 11. Two rows
// hold one part and report another: a wrench with auto-build off and a part without content both
// turn into the heap of coins and gems.
INSTANTIATE_TEST_SUITE_P(
    Contents, SpecialContentTest,
    ::testing::Values(ContentCase{"CoinsAndGemsOnLevelSix", 6, "CoinGems_Heap", true,
                                  "CoinGems_Heap", 7, 0, 1, "picked up 5 coins and 1 gems",
                                  [](const SaveData110& r) { EXPECT_EQ(r.gems, 1); }},
                      ContentCase{"Wrench", 8, "Wrench_Handle", true, "Wrench_Handle", 9, 1, 0, "",
                                  [](const SaveData110& r) { EXPECT_TRUE(r.firstWrenchReceived); }},
                      ContentCase{
                          "WrenchWithAutoBuildOffPaysCoinsAndGems", 8, "Wrench_Handle", false,
                          "CoinGems_Heap", 9, 0, 1, "",
                          [](const SaveData110& r) { EXPECT_FALSE(r.firstWrenchReceived); }},
                      ContentCase{"PetAdoptedMovesInAndTheLevelStays", 11, "PetCarrier_Box", true,
                                  "PetCarrier_Box", 11, 0, 0, "pet: Pet_Doge adopted",
                                  [](const SaveData110& r) {
                                      // The comparison is with the whole list, so a pet added
                                      // twice would fail too.
                                      EXPECT_EQ(r.pets, std::vector<std::string>{"Pet_Doge"});
                                      // Since the level itself does not move, this field is what
                                      // records that the pet box of level 11 was played.
                                      EXPECT_EQ(r.lastPetLevel, 11);
                                  }},
                      ContentCase{"APartWithoutContentPaysCoinsAndGems", 8, "CoinGems_Gem", true,
                                  "CoinGems_Heap", 9, 0, 1, "", nullptr}),
    [](const ::testing::TestParamInfo<ContentCase>& param) {
        // Used as the test's name, so the names in the table must be unique and free of spaces and
        // punctuation.
        return std::string(param.param.name);
    });

// A heap on level 7 and later is 2 to 4 coins and 1 or 2 gems.
TEST(SpecialContents, AHeapPastLevelSixIsDrawn) {
    // Collects the distinct coin counts over the seeds.
    std::set<int> coinCounts;
    for (const int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        GameScene scene(Progress(7, "CoinGems_Heap"), game_test::NoStartOffer);
        // Seeded after the scene is built, so random draws made while loading do not shift the
        // ones the heap gets.
        engine::Random::InitState(seed);
        const auto lines = scene.Play(1);
        ASSERT_EQ(lines.size(), 1u);
        const SaveData110 record = scene.Save()->Snapshot();
        EXPECT_GE(record.gems, 1);
        EXPECT_LE(record.gems, 2);
        const auto& events = lines[0].events;
        // The coins are not in the save fields read here, so they come from the player's event
        // line, found by its opening words.
        const auto picked = std::find_if(events.begin(), events.end(), [](const std::string& e) {
            return e.rfind("picked up ", 0) == 0;
        });
        // Without such a line the iterator would be the end and could not be read.
        ASSERT_NE(picked, events.end());
        // "picked up " is 10 characters long, so the rest starts at the number. For "picked up 5
        // coins and 1 gems" stoi reads 5 and stops at the space.
        const int coins = std::stoi(picked->substr(10));
        EXPECT_GE(coins, 2);
        EXPECT_LE(coins, 4);
        coinCounts.insert(coins);
    }
    // One seed alone could not tell a draw from a fixed amount; among the five, at least two
    // counts must differ.
    EXPECT_GT(coinCounts.size(), 1u) << "the heap is drawn, not fixed";
}

// The finger points at the nearest collectable once the heap has settled,
// and the first pickup takes it away.
TEST(SpecialContents, TheHeapPointsAtItsNearestCollectable) {
    GameScene scene(Progress(6, "CoinGems_Heap"), game_test::NoStartOffer);
    std::vector<std::string> shown;
    int hidden = 0;
    // The listeners are added before Play, so hints given early in the level are recorded as well.
    scene.assets->data.boxSignals.showTutorial->AddListener(
        TapTutorialEvent::HandlerType([&shown](engine::Ref<engine::Transform> t) {
            // The signal can carry an empty reference, which has no name to record.
            if (t)
                shown.push_back(t->gameObject().name());
        }));
    scene.assets->data.boxSignals.hideTutorial->AddListener(
        TapTutorialEvent::HandlerType([&hidden](engine::Ref<engine::Transform>) { ++hidden; }));
    ASSERT_EQ(scene.Play(1).size(), 1u);
    // The flaps of the box use the same signal, so the names separate the hints on the heap from
    // those on flaps.
    const auto coinHints = std::count_if(shown.begin(), shown.end(), [](const std::string& n) {
        return n.find("Collectable") != std::string::npos;
    });
    EXPECT_LE(coinHints, 1) << "one hint per heap";
    // The hides also include those of flap hints, so their number may be higher than that of the
    // heap's hints, but not lower.
    EXPECT_GE(hidden, coinHints);
}

// A pet let go leaves with its carrier, and the level goes on as for a part.
TEST(SpecialContents, APetLetGoTakesItsCarrierAlong) {
    GameScene scene(Progress(11, "PetCarrier_Box"), game_test::NoStartOffer);
    Item* petItem = scene.assets->data.itemDB->itemPetFab.Get();
    ASSERT_NE(petItem, nullptr);
    // The pet content is copied straight from the item's first part and placed under the level, so
    // the test can start it by hand without solving a box.
    engine::Object* copy = scene.world.Instantiate(petItem->Parts().front()->gameObject(),
                                                   &scene.GetLevel()->gameObject());
    auto* content = copy->GetComponent<SpecialPartFreePet>();
    ASSERT_NE(content, nullptr);
    // From here the content waits for input: first a tap on the carrier, then a choice on the pet
    // screen. Done() stays false until that choice is made.
    content->Execute();
    scene.Seconds(0.5f);
    auto* ui = Tavrel::Base::UiManager::Instance();
    EXPECT_FALSE(ui->IsOverlayActive<LevelCompletePetOverlay>()) << "the carrier waits for a tap";
    PetCarrier* carrier = content->PetCarrierInstance();
    ASSERT_NE(carrier, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The aim is 0.3 above the carrier's origin, so that the tap lands on its body and not at its
    // base. It is projected with the main camera because taps are given in screen coordinates.
    const engine::Vector3 at = camera->WorldToScreenPoint(carrier->transform().position() +
                                                          engine::Vector3(0.0f, 0.3f, 0.0f));
    engine::Input::InjectTap({at.x, at.y});
    scene.Seconds(2.0f);  // it opens, the pet wakes, then the pet screen
    ASSERT_TRUE(ui->IsOverlayActive<LevelCompletePetOverlay>());
    ASSERT_NE(content->PetCarrierInstance(), nullptr);
    EXPECT_EQ(content->PetCarrierInstance()->GetPetData()->id.Id(), "Pet_Doge");
    EXPECT_FALSE(content->Done());
    auto* overlay = ui->GetOverlay<LevelCompletePetOverlay>();
    TavrelButton* decline = nullptr;
    // The overlay has several buttons, so the one that declines is picked by its object's name;
    // renaming that object breaks this test.
    for (TavrelButton* b : overlay->gameObject().GetComponentsInChildren<TavrelButton>())
        if (b->gameObject().name() == "DeclineBtn")
            decline = b;
    ASSERT_TRUE(GameScene::Press(decline));
    scene.Seconds(0.2f);
    // Done says only that the content has finished; whether the pet was taken is told by
    // PetAdopted, so both are checked.
    EXPECT_TRUE(content->Done());
    EXPECT_FALSE(content->PetAdopted());
    EXPECT_EQ(content->PetCarrierInstance(), nullptr) << "the carrier left";
    EXPECT_FALSE(ui->IsOverlayActive<LevelCompletePetOverlay>());
    // The same value as after an adoption. The difference between the two outcomes is the pet
    // list, which stays empty here.
    EXPECT_EQ(scene.Save()->LastPetLevel(), 11) << "the pet box counts as solved";
    EXPECT_TRUE(scene.Save()->GetPets().empty());
}

// A won timed challenge frees its bomb: the win celebration, no part, no new level.
TEST(SpecialContents, AChallengeBoxFreesItsBombIntoTheWinCelebration) {
    // The ordinary progress holds a box with a part. That part must not be freed by the challenge,
    // which brings its own box.
    GameScene scene(Progress(12, "CoffeeTable_Top"), game_test::NoStartOffer);
    ChallengeData challenge;
    // The challenge refers to the box's template from the database; the box that is played is
    // fetched from the level after the start.
    challenge.box = engine::Ref<Box>(scene.assets->data.boxDB->GetBoxFab(BoxId("Box_Small_01")));
    ASSERT_NE(challenge.box.Get(), nullptr);
    Level* level = scene.GetLevel();
    level->StartChallenge(challenge);
    scene.Seconds(1.0f);
    Box* box = level->CurrentBox();
    ASSERT_NE(box, nullptr);
    // This solver is given the shared fold and move values, so it can hear the outcome of its taps
    // instead of reading it from the flaps.
    content::BoxSolver solver(scene.world,
                              engine::LayerMask(Tavrel::Base::Layers::BoxPartTouch.Mask() |
                                                Tavrel::Base::Layers::Styrofoam.Mask()),
                              100.0f, scene.assets->data.boxSignals.foldStarted,
                              scene.assets->data.boxSignals.move);
    // The order matters: OpenFoam refuses a box that is not solved yet.
    ASSERT_TRUE(solver.Solve(*box).solved);
    ASSERT_GT(solver.OpenFoam(*box), 0);
    scene.Seconds(1.5f);
    EXPECT_TRUE(Tavrel::Base::UiManager::Instance()->IsOverlayActive<ChallengeOverlay>());
    const SaveData110 record = scene.Save()->Snapshot();
    // Winning leaves the level at 12 and frees no part, so the regular progress is as it was
    // before the challenge.
    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(record.freePart, "");
    EXPECT_EQ(level->gameState->Value(), GameState::Solved) << "no part was freed";
    // The pointers are compared, so this must be the very box that was solved and not a fresh copy
    // of it.
    EXPECT_EQ(level->CurrentBox(), box) << "the box stays until the next clean-up";
}

}  // namespace
