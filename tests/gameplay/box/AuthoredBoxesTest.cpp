// Every authored box, solved end to end by the built-in player, who only taps
// screen points (and turns the box by dragging when nothing it sees will open):
// the box must be solved in exactly its minimum number of successful taps,
// whatever order the player tries the parts in, and the foam must free the
// box's part to the level's holder.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BoxTestSupport.h"
#include "data/db/ItemDB.h"
#include "data/items/Item.h"
#include "engine/storage/JsonRead.h"

namespace {

using box_test::BoxScene;

nlohmann::json BoxesDocument() {
    std::ifstream in(content::AssetsFolder() / "boxes" / "boxes.json");
    return nlohmann::json::parse(in);
}

std::vector<std::string> DescribedBoxIds() {
    std::vector<std::string> ids;
    const nlohmann::json document = BoxesDocument();
    for (const auto& entry : document["boxes"]) {
        if (content::DescribesBoxMechanics(entry))
            ids.push_back(entry["id"].get<std::string>());
    }
    return ids;
}

nlohmann::json Entry(const std::string& id) {
    const nlohmann::json document = BoxesDocument();
    for (const auto& entry : document["boxes"]) {
        if (entry["id"] == id)
            return entry;
    }
    return {};
}

bool IsFirstPartOfHouseItem(const std::string& id, const ItemDB& items) {
    Item* item = nullptr;
    return items.TryGetItemFromPartId(id, item) && item->GetPartIndex(id) == 0 &&
           items.IsPartOfHouseItem(id);
}

// A part that is its item's first part, so that it flies to the build area:
// one of the box's archetype when it lists one (level-bound boxes list none).
std::string FirstPartFor(const std::string& archetype, const ItemDB& items) {
    const nlohmann::json document = BoxesDocument();
    for (const auto& a : document["archetypes"]) {
        if (a["id"] != archetype)
            continue;
        for (const auto& part : a["parts"]) {
            if (IsFirstPartOfHouseItem(part.get<std::string>(), items))
                return part.get<std::string>();
        }
    }
    for (const std::string& id : items.GetAllHousePartIds()) {
        if (IsFirstPartOfHouseItem(id, items))
            return id;
    }
    return {};
}

// The level mode counts tap outcomes once the level loop gives it counters.
template <class M>
void ExpectSuccessfulTaps(const M& mode, int expected) {
    if constexpr (requires { mode.tapCounterSuccess; }) {
        EXPECT_EQ(mode.tapCounterSuccess, expected);
    }
}

class AuthoredBoxTest : public ::testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(AuthoredBoxTest, IsSolvedInItsMinimumMovesAndFreesItsPart) {
    const auto& [id, reverseOrder] = GetParam();
    BoxScene scene(true);
    const nlohmann::json entry = Entry(id);
    Box* boxTemplate = scene.BuildTemplate(entry);
    ASSERT_NE(boxTemplate, nullptr);
    Box* box = scene.Spawn(*boxTemplate, false);
    const std::string partId =
        FirstPartFor(entry["archetype"].get<std::string>(), *scene.variables->itemDB);
    ASSERT_FALSE(partId.empty()) << "no first part of a house item to ship";
    box->SetItemPart(partId);
    scene.level->SetBoxAsCurrentPuzzle(box, false);
    scene.world.Frame();
    scene.Settle();
    ASSERT_FALSE(box->IsSolved());
    ASSERT_GT(entry["minMoves"].get<int>(), 0);
    EXPECT_EQ(box->MinMoves(), entry["minMoves"].get<int>());

    // The player taps what it sees until something opens, turning the box
    // when nothing in view will.
    const content::SolveResult result = scene.solver.Solve(*box, reverseOrder);
    ASSERT_TRUE(result.solved) << "nothing in view opens, from any side";
    ASSERT_TRUE(box->IsSolved());
    EXPECT_EQ(result.missed, 0) << "every tap on a flap it sees reaches a part";
    EXPECT_TRUE(result.settled);
    const int successes = result.successes;
    EXPECT_EQ(successes, box->MinMoves());
    EXPECT_EQ(scene.gameState->Value(), GameState::Solved);
    EXPECT_TRUE(box->Solved());
    EXPECT_FLOAT_EQ(scene.boxProgress->Value(),
                    scene.level->GetBoxProgress(box->TotalPartCount, 0));

    // Three taps on the foam, where the player sees it, each one counted.
    ASSERT_NE(box->styro.Get(), nullptr);
    std::vector<int> progress;
    box->onStyroProgress.AddListener(
        engine::Handler<int>([&progress](int taps) { progress.push_back(taps); }));
    EXPECT_EQ(scene.solver.OpenFoam(*box), 3) << "the foam cannot be seen after the box is solved";
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(scene.boxCompleted->Value());
    // The level mode hears every tap's outcome: the successful ones are the
    // folds that opened something and the three foam taps.
    ExpectSuccessfulTaps(*scene.levelMode, successes + 3);
    ASSERT_TRUE(
        scene.world.RunUntil([&] { return scene.gameState->Value() == GameState::PartFree; }, 240));
    ItemPart* part = box->GetItemPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->gameObject().name(), partId);
    EXPECT_EQ(part->transform().parent(), &scene.holder->transform());
    EXPECT_TRUE(part->gameObject().activeInHierarchy());
}

std::vector<std::tuple<std::string, bool>> Cases() {
    std::vector<std::tuple<std::string, bool>> cases;
    for (const std::string& id : DescribedBoxIds()) {
        cases.emplace_back(id, false);
        cases.emplace_back(id, true);
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<AuthoredBoxTest::ParamType>& param) {
    return std::get<0>(param.param) + (std::get<1>(param.param) ? "_Reversed" : "_InOrder");
}

INSTANTIATE_TEST_SUITE_P(Boxes, AuthoredBoxTest, ::testing::ValuesIn(Cases()), CaseName);

TEST(AuthoredBoxes, EveryDescriptionBuildsWithoutAProblem) {
    BoxScene scene;
    for (const std::string& id : DescribedBoxIds()) {
        engine::JsonReadScope scope;
        const content::BoxDescription d = content::ReadBoxDescription(Entry(id));
        EXPECT_NE(content::BuildBoxTemplate(scene.world, d, scene.BuildContext()), nullptr) << id;
        EXPECT_EQ(scope.Problems(), 0) << id;
    }
}

TEST(AuthoredBoxes, AtLeastTwelveSpreadOverTheFiveReuseLists) {
    const nlohmann::json document = BoxesDocument();
    const std::vector<std::string> described = DescribedBoxIds();
    int reusable = 0;
    for (const char* list : {"smallBoxes", "mediumBoxes", "bigBoxes", "longBoxes", "flatBoxes"}) {
        int inList = 0;
        for (const auto& id : document[list]) {
            if (std::find(described.begin(), described.end(), id.get<std::string>()) !=
                described.end())
                ++inList;
        }
        EXPECT_GE(inList, 2) << list;
        reusable += inList;
    }
    EXPECT_GE(reusable, 12);
}

}  // namespace
