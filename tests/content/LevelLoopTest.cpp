// The level loop of the real scene "Main", driven as a player drives it: the
// built-in player for whole levels (taps at screen points, buttons through
// the interface), single presses where a test looks at one screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameSceneSupport.h"
#include "base/ui/UiManager.h"
#include "engine/camera/VirtualCamera.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/level/GameState.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/house/House.h"
#include "meta/house/Room.h"
#include "meta/house/RoomChain.h"
#include "meta/offers/OfferOverlay.h"
#include "meta/orders/PuzzleDefinition.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/KeyOverlay.h"

namespace {

using game_test::GameScene;
using game_test::Progress;
using game_test::Puzzle;

bool CameraIsLive(const GameScene& scene, const char* name) {
    const engine::VirtualCamera* camera = scene.Mode()->GetCameraSystem()->GetCamera(name);
    return camera != nullptr && camera->gameObject().activeSelf();
}

const ItemBuildSlot* Slot(const GameScene& scene, int index) {
    return scene.GetLevel()->BuildArea()->Slots()[static_cast<std::size_t>(index)].Get();
}

TEST(LevelLoop, AFirstStartBooksTheFreeOrderAndOffersTheFirstBox) {
    GameScene scene;
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.backlog.size(), 3u) << "the free order's three boxes";
    EXPECT_EQ(record.orderCount, 1);
    EXPECT_EQ(record.orderTypeCount, (std::map<std::string, int>{{"Free", 1}}));
    EXPECT_EQ(scene.GetLevel()->GetBoxQueue()->Count(), 3);
    EXPECT_TRUE(CameraIsLive(scene, "BoxQueueCam"));
    EXPECT_FALSE(Tavrel::Base::UiManager::Instance()->IsOverlayActive<OfferOverlay>())
        << "no start offer on the first level";
    ASSERT_NE(scene.BuildSub(), nullptr);
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->openBtn.Get()));
    EXPECT_FALSE(GameScene::Shown(scene.BuildSub()->orderBtn.Get()));
}

TEST(LevelLoop, OneLevelFromTheOpenButtonToThePlacedPart) {
    GameScene scene;
    std::vector<GameState> states;
    scene.GetLevel()->gameState->AddListener(
        GameStateValue::HandlerType([&states](GameState s) { states.push_back(s); }));

    const std::vector<content::LevelLine> lines = scene.Play(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 1);
    EXPECT_EQ(lines[0].boxId, "Box_Flat_01");
    EXPECT_EQ(lines[0].part, "CoffeeTable_Top");
    EXPECT_GT(lines[0].coins, 0) << "the claim reached the save";

    // Ingame at the open and again once the box has arrived.
    const std::vector<GameState> expected = {GameState::Ingame, GameState::Ingame,
                                             GameState::Solved, GameState::PartFree,
                                             GameState::PartPlaced};
    EXPECT_EQ(states, expected);
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.backlog.size(), 2u) << "the solved box left the backlog";
    EXPECT_EQ(record.freePart, "") << "the part has landed";
    EXPECT_EQ(record.archetypePuzzlesSolved.size(), 1u);
    ASSERT_NE(Slot(scene, 0)->GetItem(), nullptr);
    EXPECT_EQ(Slot(scene, 0)->GetItem()->Id().Id(), "Item_CoffeeTable");
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->openBtn.Get())) << "the next box waits";
    EXPECT_EQ(scene.GetLevel()->CurrentBox()->Id().Id(), "Box_Flat_01")
        << "the solved box stays until the next open";
}

// The coffee table's third part completes it. Collected, it flies into the
// house at once, or to the house button to be revealed there later.
class ItemCollectTest : public ::testing::TestWithParam<bool> {};

TEST_P(ItemCollectTest, TheLastPartCompletesTheItemAndItIsCollected) {
    const bool toHouse = GetParam();
    GameScene scene(SaveData110{}, [toHouse](TavrelConfig& config) {
        config.itemToHouse = TavrelConfigBool([toHouse] { return toHouse; });
    });
    ASSERT_EQ(scene.Play(3).size(), 3u);
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.items, (std::vector<std::string>{"Item_CoffeeTable"}));
    EXPECT_EQ(record.newItems,
              toHouse ? std::vector<std::string>{} : std::vector<std::string>{"Item_CoffeeTable"});
    EXPECT_EQ(Slot(scene, 0)->GetItem(), nullptr) << "the slot is free again";
    EXPECT_TRUE(record.buildSlots.empty() || record.buildSlots[0].itemId.empty());
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->openBtn.Get()) ||
                GameScene::Shown(scene.BuildSub()->orderBtn.Get()))
        << "back in the loop";
}

INSTANTIATE_TEST_SUITE_P(ItemToHouse, ItemCollectTest, ::testing::Bool());

// A table already owned is sold when it is completed again.
TEST(LevelLoop, AnItemCompletedAgainIsSold) {
    SaveData110 saved = Progress(4);
    saved.items = {"Item_CoffeeTable"};
    const std::vector<int> built = {0, 1};
    saved.buildSlots = {SlotData(ItemId("Item_CoffeeTable"), built)};
    saved.backlog = {Puzzle("Box_Small_02", "CoffeeTable_LegsRight")};
    GameScene scene(saved);
    const auto lines = scene.Play(1);
    ASSERT_EQ(lines.size(), 1u);
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.items, saved.items) << "nothing new in the house";
    EXPECT_EQ(Slot(scene, 0)->GetItem(), nullptr) << "the sold item left its slot";
    EXPECT_GT(record.money, 0);
    EXPECT_GT(record.money, scene.assets->config->coinsPerBox) << "the box's coins and the sale";
}

// Three slots building three other items: the freed part waits until the
// player unlocks the fourth slot with a video.
TEST(LevelLoop, APartWithoutAFreeSlotWaitsForTheUnlockedSlot) {
    SaveData110 saved = Progress(4);
    const std::vector<int> first = {0};
    saved.buildSlots = {SlotData(ItemId("Item_CoffeeTable"), first),
                        SlotData(ItemId("Item_FloorLamp"), first),
                        SlotData(ItemId("Item_Rug"), first)};
    saved.backlog = {Puzzle("Box_Tiny_01", "Armchair_Base")};
    GameScene scene(saved);
    ASSERT_EQ(scene.Play(1).size(), 1u);
    EXPECT_EQ(scene.Save()->BuildSlotsOpen(), 4);
    ASSERT_NE(Slot(scene, 3)->GetItem(), nullptr);
    EXPECT_EQ(Slot(scene, 3)->GetItem()->Id().Id(), "Item_Armchair");
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Slot(scene, i)->GetItem(), nullptr) << "slot " << i << " kept its item";
}

// With the backlog empty the player orders; the pack's boxes all reach the
// queue and the order stays booked while they are handed over.
TEST(LevelLoop, AnOrderedPackFillsTheQueueAndIsNeverWiped) {
    GameScene scene(Progress(4), [](TavrelConfig& config) {
        config.startOffer = TavrelConfigBool([] { return false; });
    });
    ASSERT_TRUE(GameScene::Shown(scene.BuildSub()->orderBtn.Get()));
    ASSERT_EQ(scene.Play(1).size(), 1u);
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.orderCount, 2);
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.backlog.size(), 2u) << "three booked, one played";
    EXPECT_EQ(scene.GetLevel()->GetBoxQueue()->Count(), 2);
}

// The app stopped while a freed part was on its way: it lands on the next start.
TEST(LevelLoop, APartLeftInFlightLandsInItsSlotAfterARestart) {
    SaveData110 saved = Progress(3);
    const std::vector<int> first = {0};
    saved.buildSlots = {SlotData(ItemId("Item_CoffeeTable"), first)};
    saved.freePart = "CoffeeTable_LegsLeft";
    saved.backlog = {Puzzle("Box_Small_02", "CoffeeTable_LegsRight")};
    GameScene scene(saved, [](TavrelConfig& config) {
        config.startOffer = TavrelConfigBool([] { return false; });
    });
    scene.Seconds(2.0f);
    const SaveData110 record = scene.Save()->Snapshot();
    EXPECT_EQ(record.freePart, "");
    ASSERT_FALSE(record.buildSlots.empty());
    EXPECT_EQ(record.buildSlots[0].parts, (std::set<int>{0, 1}));
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->openBtn.Get()));
}

TEST(LevelLoop, ALaterStartShowsTheStartOfferBeforeTheOpenButton) {
    SaveData110 saved = Progress(2);
    saved.backlog = {Puzzle("Box_Small_01", "CoffeeTable_LegsLeft")};
    GameScene scene(saved);
    auto* ui = Tavrel::Base::UiManager::Instance();
    ASSERT_TRUE(ui->IsOverlayActive<OfferOverlay>());
    EXPECT_FALSE(GameScene::Shown(scene.BuildSub()->openBtn.Get()));
    EXPECT_TRUE(CameraIsLive(scene, "StandardCam"));

    ASSERT_TRUE(GameScene::Press(ui->GetOverlay<OfferOverlay>()->closeBtn.Get()));
    scene.Seconds(0.5f);
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->openBtn.Get()));
    EXPECT_TRUE(scene.GetLevel()->BuildArea()->IsOn());
}

// A player who comes back at level 25 finds the first three rooms open
// without their opening sequence, and the fourth behind a chain for level 30.
TEST(LevelLoop, AStartAtLevelTwentyFiveOpensTheRoomsBehindThePlayerSilently) {
    GameScene scene(Progress(25), [](TavrelConfig& config) {
        config.startOffer = TavrelConfigBool([] { return false; });
    });
    scene.Seconds(1.0f);
    EXPECT_EQ(scene.Save()->GetOpenRooms().size(), 3u);
    EXPECT_FALSE(Tavrel::Base::UiManager::Instance()->IsOverlayActive<KeyOverlay>())
        << "no key and no opening sequence";
    EXPECT_TRUE(GameScene::Shown(scene.BuildSub()->orderBtn.Get()) ||
                GameScene::Shown(scene.BuildSub()->openBtn.Get()))
        << "the loop is ready for the next box";

    // The rooms take their looks when the house is next shown.
    scene.Mode()->GoToHouse();
    scene.Seconds(1.0f);
    House* house = scene.Mode()->GetHouse();
    ASSERT_NE(house, nullptr);
    const auto& rooms = house->Rooms();
    ASSERT_GE(rooms.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rooms[i]->State(), Room::RoomState::Open);
        EXPECT_TRUE(scene.Save()->IsRoomOpen(rooms[i]->Id()));
    }
    EXPECT_EQ(rooms[3]->State(), Room::RoomState::Locked);
    EXPECT_FALSE(scene.Save()->IsRoomOpen(rooms[3]->Id()));
    EXPECT_EQ(rooms[3]->chain->info->text, "关卡 30");
    EXPECT_TRUE(rooms[3]->chain->gameObject().activeInHierarchy());
    EXPECT_FALSE(rooms[2]->chain->gameObject().activeInHierarchy());
}

}  // namespace
