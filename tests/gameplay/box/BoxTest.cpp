// The box as a whole: when it counts as solved, its minimum moves and the
// moves left, the progress it reports, the foam's three taps (and the
// failures before), completion with its part or a stand-in content, and the
// tilt of a wrong move.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BoxFixtures.h"
#include "BoxTestSupport.h"
#include "data/db/ItemDB.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/anim/Animator.h"
#include "engine/camera/ImpulseSystem.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/specials/SpecialPartFree.h"

namespace {

using box_test::BoxScene;

// A special content that takes a few frames to play out.
class CountdownContent : public SpecialPartFree {
  public:
    CountdownContent() = default;
    CountdownContent(const CountdownContent&) = default;

    int frames = 5;
    // Raised before the first wait, so a test can tell that the content has started while Done()
    // is still false.
    int executed = 0;

  protected:
    engine::Routine ExecuteCo() override {
        ++executed;
        for (int i = 0; i < frames; ++i)
            co_await engine::NextFrame{};
        // Set only after the last wait. With frames at 0 the loop is skipped and the routine ends
        // without waiting at all.
        done = true;
    }
};

class BoxTest : public ::testing::Test {
  protected:
    // Needs box to be spawned first. The name must exist in the box's description: an unknown one
    // records a failure and gives null, and the callers dereference the result at once.
    BoxSide* S(const std::string& name) { return scene.Side(*box, name); }

    // A failed ASSERT in here leaves only this helper, not the test that called it, so a test that
    // depends on the solve has to check Solved() itself afterwards.
    void FoldAllWalls() {
        for (const char* wall : {"Front", "Back", "Left", "Right"}) {
            ASSERT_TRUE(scene.TapSide(*S(wall)).folded) << wall;
            // Each fold plays out before the next wall is looked for, so the solver aims at flaps
            // that are at rest.
            scene.Settle();
        }
    }

    // Goes through a screen point like a player's tap, so a hidden foam fails the test and returns
    // an empty result. It does not settle afterwards: taps in a row can land while the last
    // reaction still plays.
    box_test::TapResult TapFoam() {
        const auto point = scene.solver.VisiblePoint(*box->styro);
        EXPECT_TRUE(point.has_value()) << "the foam cannot be seen";
        return point ? scene.solver.Tap(*point) : box_test::TapResult{};
    }

    BoxScene scene;
    Box* box = nullptr;
    std::vector<int> progressEvents;

    // Records only what is reported from this call on, so it needs a spawned box, and where a test
    // calls it decides which taps show up in progressEvents.
    void Track() {
        box->onStyroProgress.AddListener(
            engine::Handler<int>([this](int taps) { progressEvents.push_back(taps); }));
    }
};

TEST_F(BoxTest, IsSolvedOnceNoBottomHasAStandingFlap) {
    box = scene.Spawn(box_test::TrayBox());
    EXPECT_FALSE(box->IsSolved());
    for (const char* wall : {"Front", "Back", "Left"}) {
        scene.TapSide(*S(wall));
        scene.Settle();
        EXPECT_FALSE(box->IsSolved()) << wall;
        EXPECT_EQ(scene.gameState->Value(), GameState::Ingame);
    }
    // Fetched before the last fold so the trigger count can be seen going from 0 to 1 across that
    // single tap.
    const auto* animator = box->styro->mesh->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->TriggerCount("Ready"), 0);
    scene.TapSide(*S("Right"));
    EXPECT_TRUE(box->IsSolved()) << "as soon as the last fold starts";
    EXPECT_EQ(scene.gameState->Value(), GameState::Solved);
    EXPECT_TRUE(box->Solved());
    EXPECT_EQ(animator->TriggerCount("Ready"), 1) << "the foam is ready for its taps";
    scene.Settle();
}

TEST_F(BoxTest, FoamTapsBeforeTheSolveFailAndCountNothing) {
    box = scene.Spawn(box_test::TrayBox());
    Track();
    // Compared against a baseline rather than zero, so the check holds whatever the counter reads
    // after the spawn.
    const int moves = scene.moves;
    for (int i = 0; i < 2; ++i) {
        const box_test::TapResult tap = TapFoam();
        EXPECT_FALSE(tap.moved) << "foam taps are not moves";
        EXPECT_GT(scene.world.GetSystem<engine::ImpulseSystem>().ActiveCount(), 0)
            << "the failure shake";
    }
    // A tap before the solve must not be saved up: the full three are still needed once the box is
    // solved.
    EXPECT_EQ(box->styroTapCount, 0);
    EXPECT_TRUE(progressEvents.empty());
    EXPECT_EQ(scene.moves, moves);
    EXPECT_EQ(scene.Plays("StyroFail"), 2);
    EXPECT_EQ(scene.Haptics(engine::HapticType::LightImpact), 2);
    EXPECT_TRUE(box->styro->redBlink->Active()) << "the foam blinks";
    EXPECT_EQ(box->styro->mesh->material()->color(), engine::Color::kRed) << "red";
    // Thirty frames are enough for the blink to run out, after which the foam's material must no
    // longer be red.
    scene.world.Frames(30);
    EXPECT_FALSE(box->styro->redBlink->Active());
    EXPECT_NE(box->styro->mesh->material()->color(), engine::Color::kRed) << "its own look again";
}

TEST_F(BoxTest, ThreeFoamTapsAfterTheSolveOpenTheBox) {
    box = scene.Spawn(box_test::TrayBox());
    Track();
    FoldAllWalls();
    ASSERT_TRUE(box->Solved());
    // Taken while the foam is at rest, as the reference for the exact comparison after the bops.
    const engine::Vector3 foamScale = box->styro->transform().localScale();

    TapFoam();
    // No settling between the two taps, so the second bop may begin while the first still has the
    // foam scaled. The exact scale check below would catch a bop that springs back to such an
    // in-between size.
    TapFoam();
    EXPECT_EQ(progressEvents, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene.Plays("StyroPress"), 2);
    EXPECT_TRUE(box->styro->mesh->enabled()) << "two bops, no burst yet";
    scene.Settle();
    EXPECT_EQ(box->styro->transform().localScale(), foamScale) << "a bop springs back";

    TapFoam();
    EXPECT_EQ(progressEvents, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene.Plays("StyroExplode"), 1);
    EXPECT_EQ(scene.Haptics(engine::HapticType::HeavyImpact), 1);
    EXPECT_FALSE(box->styro->mesh->enabled());
    EXPECT_TRUE(box->styro->explodeFx->gameObject().activeSelf());
    // Read right after the third tap: completion is announced with the burst, not after the box
    // has shrunk.
    EXPECT_TRUE(scene.boxCompleted->Value());

    scene.world.Frames(30);
    // The box shrinks to a hundredth of its size, not to zero.
    EXPECT_NEAR(box->transform().localScale().x, 0.01f, 1e-4f);
    EXPECT_FALSE(box->bottoms.front()->gameObject().activeSelf()) << "the shell is gone";
}

TEST_F(BoxTest, ABoxWhoseFoamHoldsNoPartStillCompletes) {
    box = scene.Spawn(box_test::TrayBox());
    FoldAllWalls();
    // Has to exist before the taps, since it is the completion they trigger that logs the error.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        TapFoam();
    ASSERT_TRUE(
        scene.world.RunUntil([&] { return scene.gameState->Value() == GameState::PartFree; }, 120))
        << "the level goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No part found in box"));
}

TEST_F(BoxTest, CoinsAndGemsStandInForAMissingPart) {
    // The database's coins-and-gems item, whose part plays out a content.
    engine::Object* item = scene.world.CreateTemplate("Item_CoinGems");
    auto* coinGems = item->AddComponent<Item>();
    // The part is a child of the item, and it is this child, not the item's root, that is expected
    // to turn up from the box.
    engine::Object* partObject = scene.world.CreateObject("CoinGems_Heap", item);
    partObject->AddComponent<ItemPart>();
    // Longer than the default so the content is still playing when the test finds it, with time
    // left for a fourth tap before it is done.
    partObject->AddComponent<CountdownContent>()->frames = 10;
    scene.variables->itemDB->itemCoinGemsFab = engine::Ref<Item>(coinGems);
    scene.variables->itemDB->Init();

    nlohmann::json description = box_test::TrayBox();
    description["archetype"] = "Any";
    box = scene.Spawn(description);
    FoldAllWalls();
    for (int i = 0; i < 3; ++i)
        TapFoam();
    // Stops on the first frame that has a part, which is why the content can be caught started but
    // not finished.
    ASSERT_TRUE(scene.world.RunUntil([&] { return box->GetItemPart() != nullptr; }, 10));
    ItemPart* part = box->GetItemPart();
    auto* content = part->GetComponent<CountdownContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(part->gameObject().name(), "CoinGems_Heap");
    EXPECT_EQ(content->executed, 1);
    EXPECT_FALSE(content->Done());
    // Under the level the content keeps its size; as a child of the box it would shrink along with
    // it.
    EXPECT_EQ(part->transform().parent(), &scene.level->transform()) << "beside the box";
    EXPECT_TRUE(part->gameObject().activeInHierarchy());
    EXPECT_NE(scene.gameState->Value(), GameState::PartFree) << "the box waits for the content";
    // A tap while the content plays only counts.
    Track();
    // Tracking began after three taps, so the only event is the fourth. The count runs on past
    // three, yet the foam does not burst a second time.
    TapFoam();
    EXPECT_EQ(progressEvents, std::vector<int>{4});
    EXPECT_EQ(scene.Plays("StyroExplode"), 1);
    ASSERT_TRUE(
        scene.world.RunUntil([&] { return scene.gameState->Value() == GameState::PartFree; }, 30));
    EXPECT_TRUE(content->Done());
}

TEST_F(BoxTest, MinimumMovesAreAuthoredOrThePartCount) {
    nlohmann::json authored = box_test::ClassicBox();
    authored["minMoves"] = 4;
    box = scene.Spawn(authored);
    EXPECT_EQ(box->TotalPartCount, 9) << "a bottom, four walls, four flaps";
    EXPECT_EQ(box->MinMoves(), 4);
    // The level grants three moves more than the minimum: 4 gives 7 here, and 9 gives 12 below.
    EXPECT_EQ(scene.movesLeft->Value(), 7);
    // The first box is cleared away and a frame passes before the second one is spawned, so the
    // new counts come from the second box alone.
    scene.level->CleanUp();
    scene.world.Frame();

    box = scene.Spawn(box_test::ClassicBox());
    EXPECT_EQ(box->MinMoves(), 9) << "none authored: every part counts, the bottom too";
    EXPECT_EQ(scene.movesLeft->Value(), 12);
}

TEST_F(BoxTest, EveryTapOnAPartIsAMoveAndTheMovesStopAtZero) {
    nlohmann::json description = box_test::ClassicBox();
    description["minMoves"] = 1;
    box = scene.Spawn(description);
    ASSERT_EQ(scene.movesLeft->Value(), 4);
    // A refused tap costs a move as well: the count goes from 4 (a minimum of 1 plus three spare)
    // to 3.
    scene.TapSide(*S("Left_Top"));  // refused
    scene.Settle();
    EXPECT_EQ(scene.movesLeft->Value(), 3);
    EXPECT_TRUE(scene.TapSide(*S("Front_Top")).folded);
    scene.Settle();
    EXPECT_EQ(scene.movesLeft->Value(), 2);
    // Four taps against the two moves left: 2, 1, 0, and then the count stays at 0 instead of
    // reaching -2.
    for (int i = 0; i < 4; ++i) {
        scene.TapSide(*S("Left_Top"));
        scene.Settle();
    }
    EXPECT_EQ(scene.movesLeft->Value(), 0);
}

TEST_F(BoxTest, ProgressCountsAllFoldsButOneThenTheThreeFoamTaps) {
    // Two parts: one fold is a quarter, solving is a quarter, each foam tap a quarter.
    box = scene.Spawn(box_test::OneWallBox());
    ASSERT_EQ(box->TotalPartCount, 2);
    EXPECT_FLOAT_EQ(scene.boxProgress->Value(), 0.0f);
    scene.TapSide(*S("Front"));
    // Read before settling, because progress moves when the fold starts rather than when it ends.
    EXPECT_FLOAT_EQ(scene.boxProgress->Value(), 0.25f);
    scene.Settle();
    ASSERT_TRUE(box->Solved());
    // The steps are the parts less one plus three taps, here 1 + 3 = 4. With the one fold already
    // counted, the taps give 2/4, 3/4 and 4/4.
    for (const float expected : {0.5f, 0.75f, 1.0f}) {
        TapFoam();
        EXPECT_FLOAT_EQ(scene.boxProgress->Value(), expected);
    }
    // Asks the level directly with counts far beyond this box's four steps, then with negative
    // ones, to pin both ends of the range.
    EXPECT_FLOAT_EQ(scene.level->GetBoxProgress(40, 9), 1.0f) << "both counts are clamped";
    EXPECT_FLOAT_EQ(scene.level->GetBoxProgress(-1, -1), 0.0f);

    scene.level->CleanUp();
    scene.world.Frame();
    box = scene.Spawn(box_test::TrayBox());  // five parts: seven steps
    scene.TapSide(*S("Front"));
    // Five parts make 4 + 3 = 7 steps, so one fold is 1/7. The other three walls bring it to 4/7
    // and leave 3/7 for the foam.
    EXPECT_FLOAT_EQ(scene.boxProgress->Value(), 1.0f / 7.0f);
    scene.Settle();
    for (const char* wall : {"Back", "Left", "Right"}) {
        scene.TapSide(*S(wall));
        scene.Settle();
    }
    EXPECT_FLOAT_EQ(scene.boxProgress->Value(), 4.0f / 7.0f) << "solved: all folds but one";
}

// ---------------------------------------------------------------- the wrong-move tilt

struct TiltCase {
    const char* what;
    engine::Vector3 tapPosition;
    engine::Vector3 normal;
    // Must have unit length and the right sign: the test takes the dot product with it, and a tilt
    // the opposite way would give about -1.
    engine::Vector3 axis;  // the box turns 1.2 degrees about it
};

class BoxTilt : public BoxTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(BoxTilt, TiltsBrieflyAboutTheAxisOfTheTappedFace) {
    const TiltCase& c = GetParam();
    box = scene.Spawn(box_test::TrayBox());
    // Called directly instead of through a tap, so the position and normal are exactly those of
    // the case.
    box->Fail(c.tapPosition, c.normal);
    float largest = 0.0f;
    engine::Quaternion atLargest = engine::kQuaternionIdentity;
    // The tilt goes out and back within these frames, so it is sampled every frame and the widest
    // rotation kept.
    for (int i = 0; i < 15; ++i) {
        scene.world.Frame();
        const engine::Quaternion now = box->transform().rotation();
        const float angle = engine::Angle(engine::kQuaternionIdentity, now);
        if (angle > largest) {
            largest = angle;
            atLargest = now;
        }
    }
    EXPECT_NEAR(largest, Box::angle, 0.1f) << c.what;
    float degrees = 0.0f;
    engine::Vector3 axis{0.0f, 0.0f, 0.0f};
    // The axis is read from the widest rotation because the box ends upright, and a rotation of
    // zero has no meaningful axis.
    engine::ToAngleAxis(atLargest, degrees, axis);
    // Above 0.99 means within about 8 degrees of the expected axis.
    EXPECT_GT(engine::Dot(axis, c.axis), 0.99f) << c.what;
    EXPECT_LT(engine::Angle(engine::kQuaternionIdentity, box->transform().rotation()), 0.001f)
        << "upright again";
    EXPECT_EQ(scene.Plays("StyroFail"), 1);
}

// On the top face the larger of x and z decides, and the height is ignored: for (0.3, 0.5, 0.1) +x
// wins, and up crossed with +x, (0, 1, 0) x (1, 0, 0), gives (0, 0, -1). On a side face the tap
// position does not matter in these cases; up is crossed with the reversed normal, so the left
// face's (-1, 0, 0) gives (0, 0, -1) too.
INSTANTIATE_TEST_SUITE_P(
    Faces, BoxTilt,
    ::testing::Values(
        TiltCase{"top face, tap far along +x", {0.3f, 0.5f, 0.1f}, {0, 1, 0}, {0, 0, -1}},
        TiltCase{"top face, tap far along -x", {-0.3f, 0.5f, 0.1f}, {0, 1, 0}, {0, 0, 1}},
        TiltCase{"top face, tap far along +z", {0.1f, 0.5f, 0.3f}, {0, 1, 0}, {1, 0, 0}},
        TiltCase{"top face, tap far along -z", {0.1f, 0.5f, -0.3f}, {0, 1, 0}, {-1, 0, 0}},
        TiltCase{
            "front face: its normal turned a quarter", {0, 0.2f, -0.35f}, {0, 0, -1}, {1, 0, 0}},
        TiltCase{"left face", {-0.35f, 0.2f, 0}, {-1, 0, 0}, {0, 0, -1}}));

// ---------------------------------------------------------------- the look

TEST(BoxLook, ABoxWearsItsPartsRarityOrRoomGroup) {
    // Loads the shipped game data, since the part ids below must be found in the real item
    // database.
    BoxScene scene(true);
    const ItemDB& items = *scene.variables->itemDB;
    struct Case {
        const char* part;
        bool rare;
    };
    // One part for each branch: a common part takes the group of its item's rarity, a rare one the
    // group of its item's room.
    for (const Case c : {Case{"Sofa_Base", false}, Case{"Bookshelf_SideLeft", true}}) {
        nlohmann::json description = box_test::ClassicBox();
        description["archetype"] = "Any";
        Box* template_ = scene.BuildTemplate(description);
        Box* box = scene.Spawn(*template_, false);
        Item* item = nullptr;
        ASSERT_TRUE(items.TryGetItemFromPartId(c.part, item));
        const std::shared_ptr<ItemGroupDefinition> expected =
            c.rare ? item->RoomGroup() : item->Rarity()->Group();
        ASSERT_NE(expected, nullptr);
        BoxSide* front = scene.Side(*box, "Front");
        // Taken before SetItemPart replaces it, because the expected material is derived from the
        // plain one.
        const std::shared_ptr<engine::Material> plain = front->mesh->sharedMaterial();
        box->SetItemPart(c.part);
        ASSERT_NE(box->GetItemPart(), nullptr);
        EXPECT_EQ(box->GetItemPart()->Id(), c.part);
        EXPECT_FALSE(box->GetItemPart()->gameObject().activeInHierarchy()) << "hidden in the foam";
        // Compares pointers, so the group must hand out the same material object each time it is
        // asked for the same plain one.
        EXPECT_EQ(front->mesh->sharedMaterial(), expected->GetGroupMaterial(*plain)) << c.part;
        EXPECT_EQ(box->styro->rareShineFx->gameObject().activeSelf(), c.rare) << c.part;
        scene.world.Destroy(&box->gameObject());
        scene.world.Frame();
    }
}

TEST(BoxLook, APartIsFlownToTheBuildAreaOnlyWhenASlotWaitsForIt) {
    BoxScene scene(true);
    Box* box = scene.Spawn(*scene.BuildTemplate(box_test::TrayBox()), false);
    const ItemDB& items = *scene.variables->itemDB;
    // An unknown id records a failure and gives null, which the box then refuses like any missing
    // part.
    const auto part = [&](const char* id) {
        ItemPart* p = nullptr;
        EXPECT_TRUE(items.TryGetItemPart(id, p)) << id;
        return p;
    };
    EXPECT_FALSE(box->IsPartAllowedInBuildArea(nullptr));
    // No slot is saved yet, so only a part that can begin an item is let through.
    EXPECT_TRUE(box->IsPartAllowedInBuildArea(part("Sofa_Base"))) << "an item's first part";
    EXPECT_FALSE(box->IsPartAllowedInBuildArea(part("Sofa_Back"))) << "no slot waits for it";
    // Index 0 marks the item's first part as placed, so the slot now waits for index 1. That is
    // the back; the left arm comes later and is still refused.
    const std::vector<int> placed{0};
    SaveGameManager::Instance()->SaveSlot(
        0, std::make_shared<SlotData>(ItemId("Item_Sofa"), std::span<const int>(placed)));
    EXPECT_TRUE(box->IsPartAllowedInBuildArea(part("Sofa_Back"))) << "the slot's next part";
    EXPECT_FALSE(box->IsPartAllowedInBuildArea(part("Sofa_ArmLeft"))) << "not the next one";
}

TEST(BoxDesign, DesignBoundsAreTheFoamsSizeAtScaleOne) {
    BoxScene scene;
    Box* box = scene.Spawn(box_test::TrayBox());
    // Measured at scale one. After halving the box, the design bounds must still match this size;
    // bounds that followed the scale would come out at half of it.
    const engine::Vector3 size = box->GetWorldBounds().Size();
    box->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    const engine::Bounds design = box->GetDesignBounds();
    EXPECT_EQ(design.center, engine::kVector3Zero);
    EXPECT_NEAR(design.Size().x, size.x, 1e-4f);
    EXPECT_NEAR(design.Size().y, size.y, 1e-4f);
    EXPECT_EQ(box->Id().Id(), "Fixture");
}

}  // namespace
