// Tapes and stickers, tapped at screen points as the player taps them.

#include "gameplay/box/BoxTape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FastenerFixtures.h"
#include "base/util/BoxColliderExtensions.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/BoxGroupSticker.h"

namespace {

using box_test::BoxScene;
using box_test::FourFlapBox;
using box_test::PartNamed;
using box_test::TapPart;

// One tap and whether it opened its part.
struct Step {
    std::string part;
    // False means a refusal, which still costs a move. The test compares the same flag with the
    // part's folded state.
    bool opens = false;
};

// One box and a list of taps on it. The steps build on each other, since each opened part may free
// the next.
struct TapeCase {
    std::string name;
    std::string fasteners;
    bool sidesOnTop = false;
    std::vector<Step> steps;
};

void PrintTo(const TapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the whole table through one test body, so a new arrangement of tapes needs only a new entry
// with its fasteners and steps.
class TapeOutcomeTest : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeOutcomeTest, EachTapOpensOrIsRefusedAsThePlayerExpects) {
    const TapeCase& c = GetParam();
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(c.fasteners, c.sidesOnTop));
    ASSERT_NE(box, nullptr);
    // A refused step has to name a part that is still closed, because afterwards the part's folded
    // state must be false as well.
    for (const Step& step : c.steps) {
        BoxPart* part = PartNamed(*box, step.part);
        // Stops the test when a step names an unknown part, before the null pointer is used in the
        // tap.
        ASSERT_NE(part, nullptr);
        const box_test::TapResult result = TapPart(scene, *part);
        EXPECT_TRUE(result.moved) << step.part;
        EXPECT_EQ(result.folded, step.opens) << step.part;
        EXPECT_EQ(part->IsFolded(), step.opens) << step.part;
    }
}

// Parts without an id are found by their kind and index, such as Tape_0 or Sticker_0. The second
// case goes through two layers: Over glues Under, so Front_Top is still refused after Over is gone
// and folds only once Under is open too. In the third case the tape is 0.3 wide and the side flaps
// lie on top, so both of them must open before it.
INSTANTIATE_TEST_SUITE_P(
    Tapes, TapeOutcomeTest,
    ::testing::Values(TapeCase{"AcrossTwoFlapsGluesBoth",
                               R"([{"kind": "tape", "on": ["Front_Top", "Back_Top"]}])",
                               false,
                               {{"Front_Top", false},
                                {"Back_Top", false},
                                {"Tape_0", true},
                                {"Front_Top", true},
                                {"Back_Top", true}}},
                      TapeCase{"OnTapeIsGluedByTheTapeAbove",
                               R"([{"id": "Under", "kind": "tape", "on": ["Front_Top", "Back_Top"]},
                     {"id": "Over", "kind": "tape", "on": ["Front_Top", "Under", "Back_Top"]}])",
                               false,
                               {{"Under", false},
                                {"Over", true},
                                {"Front_Top", false},
                                {"Under", true},
                                {"Front_Top", true}}},
                      TapeCase{
                          "UnderAFlapIsHeldByIt",
                          R"([{"kind": "tape", "on": ["Front_Top", "Back_Top"], "width": 0.3}])",
                          true,
                          {{"Tape_0", false},
                           {"Left_Top", true},
                           {"Right_Top", true},
                           {"Tape_0", true},
                           {"Front_Top", true}}},
                      TapeCase{"AStickerIsATape",
                               R"([{"kind": "sticker", "on": ["Front_Top", "Back_Top"]}])",
                               false,
                               {{"Back_Top", false}, {"Sticker_0", true}, {"Back_Top", true}}}),
    [](const ::testing::TestParamInfo<TapeCase>& p) { return p.param.name; });

// A tape sticks two parts together only when it touches both. With a single part in the list it
// blocks nothing, and that part takes the tape along.
TEST(BoxTape, OnOneFlapItGluesNothingAndGoesAwayWhenThatFlapFolds) {
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(R"([{"kind": "tape", "on": ["Front_Top"]}])"));
    auto* tape = PartNamed<BoxTape>(*box, "Tape_0");
    ASSERT_NE(tape, nullptr);
    ASSERT_EQ(tape->gluedParts.size(), 1u);
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Front_Top")).folded);
    // Both colliders go off, so the tape can neither be hit by a tap nor lie in the way of other
    // parts.
    EXPECT_FALSE(tape->collider->enabled());
    EXPECT_FALSE(tape->touchCollider->enabled());
    // The tape was not opened by the player, so it must not pass for an opened part just because
    // its flap folded.
    EXPECT_FALSE(tape->IsFolded()) << "it keeps its state";
    EXPECT_FALSE(scene.solver.TapPoint(*tape).has_value()) << "it can no longer be tapped";
}

TEST(BoxTape, AFlapFoldingOverItSwitchesItsCollidersOff) {
    BoxScene scene;
    // On the front wall: the front top flap folds out over it.
    Box* box = scene.Spawn(FourFlapBox(R"([{"kind": "tape", "on": ["Front"], "length": 0.2}])"));
    auto* tape = PartNamed<BoxTape>(*box, "Tape_0");
    ASSERT_NE(tape, nullptr);
    // Makes sure the collider was on before the fold, so the check after it shows a real change.
    ASSERT_TRUE(tape->collider->enabled());
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Front_Top")).folded);
    EXPECT_FALSE(tape->collider->enabled());
    EXPECT_FALSE(tape->touchCollider->enabled());
}

// Both start orders: the tape on top sees the one below, and each part once.
class TapeStartOrderTest : public ::testing::TestWithParam<bool> {};

// Each tape looks for the parts below it when it starts, so the result could depend on which tape
// starts first. Both orders must give the same three parts.
TEST_P(TapeStartOrderTest, EveryTapeSeesTheOthersWhicheverStartsFirst) {
    BoxScene scene;
    Box* boxTemplate = scene.BuildTemplate(FourFlapBox(
        R"([{"id": "Under", "kind": "tape", "on": ["Front_Top", "Back_Top"]},
            {"id": "Over", "kind": "tape", "on": ["Front_Top", "Under", "Back_Top"]}])"));
    ASSERT_NE(boxTemplate, nullptr);
    // Moving Over to the front of its siblings makes it start before Under. This has to happen on
    // the template, because a spawned box has already started.
    if (GetParam())
        PartNamed(*boxTemplate, "Over")->transform().SetAsFirstSibling();
    Box* box = scene.Spawn(*boxTemplate);
    const auto* over = PartNamed<BoxTape>(*box, "Over");
    // The names are sorted before comparing, as their order may follow the start order. A part
    // found twice would show up as an extra entry and fail.
    std::vector<std::string> names;
    for (const auto& part : over->gluedParts)
        names.push_back(part->gameObject().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Back_Top", "Front_Top", "Under"}));
    EXPECT_FALSE(PartNamed(*box, "Under")->CanFold());
}

INSTANTIATE_TEST_SUITE_P(Tapes, TapeStartOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             // The boolean decides whether the upper tape was moved to the front,
                             // and the name says which order failed.
                             return p.param ? std::string("TopTapeFirst")
                                            : std::string("LowerTapeFirst");
                         });

// Follows one peel from the first sound to the end of the flight. All times derive from the tape's
// measured length, so they hold when the length or the peel speed changes.
TEST(BoxTape, PeelsAtItsSpeedWithFallingPitchesAndIsGoneAfterItsFlight) {
    BoxScene scene;
    Box* box = scene.Spawn(
        FourFlapBox(R"([{"kind": "tape", "on": ["Front_Top", "Back_Top"], "length": 0.6}])"));
    auto* tape = PartNamed<BoxTape>(*box, "Tape_0");
    // The half extent doubled gives the full length in world units. It is measured on the collider
    // and not taken from the description, so any scaling is included.
    const float h =
        2.0f * Tavrel::Base::BoxColliderExtensions::GetWorldBox(*tape->collider)->halfExtents.y;
    // Tapped through the solver without settling, because the peel has to be watched while it
    // runs.
    const auto point = scene.solver.TapPoint(*tape);
    ASSERT_TRUE(point.has_value());
    const int light = scene.Haptics(engine::HapticType::LightImpact);
    EXPECT_TRUE(scene.solver.Tap(*point).folded);
    EXPECT_EQ(scene.Plays("TapeStart"), 1);
    EXPECT_EQ(scene.Haptics(engine::HapticType::LightImpact), light + 1);
    // The tape still blocks right after the tap. The collider goes off later in the peel, which is
    // what the next wait measures.
    EXPECT_TRUE(tape->collider->enabled());
    // The flaps are free at three quarters of the peel.
    const float d = h / BoxTape::kPeelSpeed;
    // The clock starts right after the tap, and both later waits depend on the peel having begun
    // here.
    const float start = engine::Time::time();
    ASSERT_TRUE(scene.world.RunUntil([&] { return !tape->collider->enabled(); }, 600));
    EXPECT_NEAR(engine::Time::time() - start, 0.75f * d, 0.06f);
    // The limit is the whole peel plus one second at 60 frames a second. A tape that takes longer
    // to fly off and be switched off fails.
    EXPECT_TRUE(scene.world.RunUntil([&] { return !tape->gameObject().activeSelf(); },
                                     static_cast<int>((d + 1.0f) * 60.0f)));
    // The single heavy pulse is checked only now, after the flight, so a second one during the
    // flight would be noticed.
    EXPECT_EQ(scene.Haptics(engine::HapticType::HeavyImpact), 1);
    std::vector<float> pitches;
    for (const engine::AudioPlayback& play :
         scene.world.GetSystem<engine::AudioSystem>().Playbacks()) {
        // Compares the whole name, so the starting sound TapeStart does not get into the list of
        // pitches.
        if (play.item == "Tape")
            pitches.push_back(play.pitch);
    }
    // With too few plays the loop below would have little or nothing to compare, so at least three
    // are required.
    ASSERT_GE(pitches.size(), 3u);
    // Each play is a fifth of a semitone lower than the one before, and the first is already
    // lowered. The first pitch is 2^(-0.2/12), about 0.9885, and the third is 2^(-0.6/12), about
    // 0.9659.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], std::pow(2.0f, -0.2f * static_cast<float>(i + 1) / 12.0f), 1e-4f);
    // About one play every fourth frame while the bend line is below the centre.
    const float expected = (d * 60.0f) * h / (h + 0.2f) / 4.0f;
    // The division by h + 0.2 takes the part of the peel that makes sound. For a length of 0.6
    // that is 0.6 / 0.8, so three quarters of the frames count, and every fourth of those plays.
    EXPECT_NEAR(static_cast<float>(pitches.size()), expected, 2.0f);
    // The tape has gone, so the flap it glued must fold at the first tap.
    EXPECT_TRUE(TapPart(scene, *PartNamed(*box, "Front_Top")).folded);
}

TEST(BoxGroupSticker, ShowsTheGroupsStickerOrHidesAndCountsAsOpened) {
    BoxScene scene;
    Box* box = scene.Spawn(
        FourFlapBox(R"([{"kind": "sticker", "sticker": "group", "on": ["Front_Top", "Back_Top"]},
                        {"kind": "sticker", "sticker": "single", "on": ["Left_Top"]}])"),
        false);
    auto* group = PartNamed<BoxGroupSticker>(*box, "Sticker_0");
    auto* single = PartNamed<BoxTape>(*box, "Sticker_1");
    // Kept so that the ordinary sticker can be compared later. Setting the group's sticker must
    // not change its look.
    const auto singleLook =
        single->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial();

    // A group without a sticker. The part then has nothing to show, and it counts as folded so
    // that it does not hold the flaps or wait for a tap.
    auto none = std::make_shared<ItemGroupDefinition>();
    box->SetGroupStickers(none);
    EXPECT_TRUE(group->IsFolded());
    EXPECT_FALSE(group->gameObject().activeSelf());
    // Makes the box the current puzzle after the group is set, so the total is taken while the
    // sticker is hidden.
    scene.level->SetBoxAsCurrentPuzzle(box, false);
    scene.world.Frame();
    scene.Settle();
    // The total without the sticker is the base for the last check, which keeps the test
    // independent of how many parts the box has.
    const int withoutSticker = box->TotalPartCount;

    auto withSticker = std::make_shared<ItemGroupDefinition>();
    withSticker->sticker = std::make_shared<engine::Material>(nullptr, "sticker_room");
    // The same box gets a second group, so hiding the sticker must be reversible: it has to become
    // visible and closed again.
    box->SetGroupStickers(withSticker);
    EXPECT_FALSE(group->IsFolded());
    EXPECT_TRUE(group->gameObject().activeSelf());
    EXPECT_EQ(group->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial(),
              withSticker->sticker);
    EXPECT_EQ(single->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial(), singleLook);
    // The total is compared only after this call, which brings it up to date. The shown sticker
    // then adds exactly one part.
    box->SetInteractable();
    EXPECT_EQ(box->TotalPartCount, withoutSticker + 1);
}

// Two tapes receive the same group, and only the one that still has its basic material may change.
// A tape with its own print must keep it.
TEST(BoxTape, KeepsAMaterialThatIsNotTheBasicTape) {
    BoxScene scene;
    Box* box = scene.Spawn(FourFlapBox(R"([{"kind": "tape", "on": ["Front_Top", "Back_Top"]},
                                           {"kind": "tape", "on": ["Left_Top", "Right_Top"]}])"),
                           false);
    auto* basic =
        PartNamed<BoxTape>(*box, "Tape_0")->GetComponentInChildren<engine::MeshRenderer>();
    auto* other =
        PartNamed<BoxTape>(*box, "Tape_1")->GetComponentInChildren<engine::MeshRenderer>();
    // The print is put on before SetMaterials() runs, because that call looks at the current
    // material to decide whether it may be replaced.
    other->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "tape_printed"));
    const auto printed = other->sharedMaterial();
    ItemGroupDefinition group;
    group.tape = std::make_shared<engine::Material>(nullptr, "tape_room");
    PartNamed<BoxTape>(*box, "Tape_0")->SetMaterials(group);
    PartNamed<BoxTape>(*box, "Tape_1")->SetMaterials(group);
    // The first tape proves that the group's material was really applied. Without it the unchanged
    // print could just mean that the call did nothing.
    EXPECT_EQ(basic->sharedMaterial(), group.tape);
    EXPECT_EQ(other->sharedMaterial(), printed);
}

}  // namespace
