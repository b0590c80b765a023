/*
 * Drives the box queue first on its own, with a straight row of guides and bare boxes, and then
 * inside the full supply scene, where boxes are made from puzzles. The fixture builds the queue
 * under a Level object, appends boxes and snaps their holders into place, so poses can be checked
 * without running a frame. Tests of movement start a tween and run world frames until no tween is
 * active. Build has to come before Fill or Holder, because both go through the queue pointer it
 * sets.
 */
#include "gameplay/supply/BoxQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SupplyScene.h"
#include "content/SupplyContent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/box/Box.h"
#include "gameplay/supply/BoxQueueSlot.h"

namespace {

using supply_test::StraightLayout;

bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
    return engine::Distance(a, b) < tolerance;
}

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this limit lets
// through a difference of about half a degree.
bool SameTurn(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(engine::Dot(a, b)) > 1.0f - 1e-5f;
}

// A queue on its own, fed plain boxes the way the pack and the level feed it.
class BoxQueueTest : public ::testing::Test {
  protected:
    void Build(const content::BoxQueueLayout& layout) {
        engine::Object* level = world.CreateObject("Level");
        queue = content::BuildBoxQueue(world, level, layout);
    }

    Box* NewBox(const std::string& name) { return world.CreateObject(name)->AddComponent<Box>(); }

    // Boxes appended as the level does after a start-up fill.
    std::vector<Box*> Fill(int count) {
        std::vector<Box*> boxes;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(NewBox("Box_" + std::to_string(i)));
            queue->AddBox(boxes.back(), false);
        }
        // Places the holders at once rather than by a tween, which is why tests may check poses
        // and HasBoxInFirstSlot straight after Fill.
        queue->SetQueuePositions();
        return boxes;
    }

    // The index is looked up in the queue's present order on each call. Once GetNextBox has taken
    // the front box, Holder(0) is the holder that was Holder(1) before.
    engine::Transform& Holder(int index) const {
        return queue->slots[static_cast<std::size_t>(index)]->transform();
    }

    // Waits for every active tween, not just the queue's, and returns false if some still run
    // after maxFrames. The move has to be started first, or there is nothing to wait for.
    bool Settle(int maxFrames = 120) {
        return world.RunUntil([&] { return engine::TweenSystem::Current().ActiveCount() == 0; },
                              maxFrames);
    }

    engine::World world;
    BoxQueue* queue = nullptr;
};

TEST_F(BoxQueueTest, PositionsBeyondTheGuidesGoOnInTheLastStepWithTheLastGuidesTurnAndScale) {
    // The queue stands away from the world origin, so a pose given in world space instead of the
    // queue's own space would fail the checks below.
    content::BoxQueueLayout layout = StraightLayout({0, 2, 4}, {1, 0, 3});
    layout.guides[0].position.x = 0.5f;  // only the last two guides set the step
    layout.guides[2].rotation = {0, 30, 0};
    layout.guides[2].scale = {0.7f, 0.7f, 0.7f};
    Build(layout);

    const std::vector<Box*> boxes = Fill(6);

    ASSERT_EQ(queue->Count(), 6);
    EXPECT_TRUE(Near(Holder(0).localPosition(), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(Holder(1).localPosition(), {0, 0, 2}));
    const engine::Quaternion lastTurn = engine::Euler(0, 30, 0);
    for (int i = 3; i < 6; ++i) {
        const Tavrel::Base::Prs pose = queue->GetSlotPrs(i);
        // The last guide is at z 4 and the last step is 4 - 2 = 2, so positions 3, 4 and 5 lie at
        // 6, 8 and 10, which is 2 * i.
        const float z = 2.0f * static_cast<float>(i);
        SCOPED_TRACE("position " + std::to_string(i));
        EXPECT_TRUE(Near(pose.position, {0, 0, z}));
        EXPECT_TRUE(SameTurn(pose.rotation, lastTurn));
        EXPECT_TRUE(Near(pose.scale, {0.7f, 0.7f, 0.7f}));
        EXPECT_TRUE(Near(Holder(i).localPosition(), {0, 0, z}));
        EXPECT_TRUE(Near(Holder(i).localScale(), {0.7f, 0.7f, 0.7f}));
        // The box sits at its holder's origin, unturned.
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->transform().parent(), &Holder(i));
        EXPECT_TRUE(
            Near(boxes[static_cast<std::size_t>(i)]->transform().localPosition(), {0, 0, 0}));
    }
    // The name is compared letter for letter, capital L included, so any other spelling fails
    // here.
    EXPECT_EQ(queue->gameObject().transform().GetChild(1)->gameObject().name(), "BoxQueueSLot");
}

TEST_F(BoxQueueTest, OneGuideCannotBeExtrapolatedSoLaterBoxesShareItsPlace) {
    Build(StraightLayout({0, 2}));
    queue->guides.resize(1);  // a layout that lost a guide at run time
    engine::LogCapture log;

    // Position 3 lies past the only guide and there is no second one to take a step from, so the
    // pose falls back to that guide's own place at z 0, with a warning.
    EXPECT_TRUE(Near(queue->GetSlotPrs(3).position, {0, 0, 0}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "two guides"));
}

TEST_F(BoxQueueTest, TheFrontBoxCountsAsInItsSlotOnlyOnceItRestsOnTheFirstGuide) {
    Build(StraightLayout({0, 2, 4}));
    std::vector<Box*> boxes = Fill(3);
    EXPECT_TRUE(queue->HasBoxInFirstSlot());

    // The level takes the front box and re-parents it out of its holder.
    Box* taken = queue->GetNextBox();
    ASSERT_EQ(taken, boxes[0]);
    taken->transform().SetParent(nullptr, true);
    EXPECT_EQ(queue->PeekNextBox(), boxes[1]);
    // Box_1 is now the front box, but its holder still stands at the second guide, z 2. Being
    // first in the order is not enough.
    EXPECT_FALSE(queue->HasBoxInFirstSlot());

    queue->TweenContent();
    world.Frame();
    world.Frame();
    EXPECT_FALSE(queue->HasBoxInFirstSlot()) << "still moving up";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(queue->HasBoxInFirstSlot());
    EXPECT_TRUE(Near(Holder(1).localPosition(), {0, 0, 2}));
    // The emptied holder is gone at the end of its frame; the box lives on,
    // whole: it left the holder before the holder went.
    EXPECT_EQ(world.Find("Box_0"), &taken->gameObject());
    EXPECT_FALSE(taken->IsDestroying());
    EXPECT_TRUE(taken->isActiveAndEnabled());
    // One child that is not a holder, plus the holders of the two boxes left.
    EXPECT_EQ(queue->transform().childCount(), 1 + 2);
}

TEST_F(BoxQueueTest, TheContentTweenTurnsAndScalesEveryHolderOntoItsPose) {
    content::BoxQueueLayout layout = StraightLayout({0, 2, 4});
    layout.guides[0].rotation = {0, 350, 0};  // a small turn left, reached the short way
    layout.guides[0].scale = {1.2f, 1.2f, 1.2f};
    Build(layout);
    Fill(2);
    queue->GetNextBox();
    // Taking one of two boxes and adding another leaves Box_1 at index 0 and Late at index 1, so
    // the tween has to move both an old holder and a fresh one.
    queue->AddBox(NewBox("Late"), false);

    queue->TweenContent();
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(SameTurn(Holder(0).localRotation(), engine::Euler(0, 350, 0)));
    EXPECT_TRUE(Near(Holder(0).localScale(), {1.2f, 1.2f, 1.2f}));
    EXPECT_TRUE(Near(Holder(1).localPosition(), {0, 0, 2}));
    EXPECT_TRUE(queue->HasBoxInFirstSlot());
}

TEST_F(BoxQueueTest, AnEmptyQueueGivesNoBoxAndChangesNothing) {
    Build(StraightLayout({0, 2, 4}));
    const int children = queue->transform().childCount();

    EXPECT_EQ(queue->GetNextBox(), nullptr);
    EXPECT_EQ(queue->PeekNextBox(), nullptr);
    EXPECT_TRUE(queue->IsEmpty());
    EXPECT_FALSE(queue->HasBoxInFirstSlot());
    EXPECT_EQ(queue->Count(), 0);
    // Holders are destroyed at the end of a frame, so one has to pass before the child count can
    // show that none was removed.
    world.Frame();
    EXPECT_EQ(queue->transform().childCount(), children);

    Fill(1);
    EXPECT_FALSE(queue->IsEmpty());
    EXPECT_EQ(queue->FirstFreeIndex(), 1);
    EXPECT_TRUE(queue->IsSlotFree(1));
    EXPECT_FALSE(queue->IsSlotFree(0));
}

TEST_F(BoxQueueTest, IsOffOnlyWhileParked) {
    Build(StraightLayout({0, 2, 4}, {0, 0, 3}));
    const engine::Vector3 on{0, 0, 3};
    ASSERT_TRUE(queue->IsOn());

    queue->SetOff();
    EXPECT_FALSE(queue->IsOn());
    // Parking moves the object far along x and leaves it active, so the active flag cannot tell
    // whether the queue is on.
    EXPECT_TRUE(queue->gameObject().activeSelf());
    EXPECT_EQ(queue->transform().position().x, -500.0f);

    queue->SetOn();
    EXPECT_TRUE(queue->IsOn());
    EXPECT_TRUE(Near(queue->transform().position(), on));

    queue->SetOff();
    queue->TweenOn();
    // TweenOn leaves the parking place at once and starts from offZ, so the queue counts as on
    // during the whole slide in. TweenOff is the mirror case: the queue stays on until the slide
    // out has ended.
    EXPECT_TRUE(queue->IsOn());
    EXPECT_EQ(queue->transform().position().z, queue->offZ);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Near(queue->transform().position(), on));

    queue->TweenOff();
    world.Frame();
    EXPECT_TRUE(queue->IsOn()) << "on its way out";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(queue->IsOn());
}

TEST_F(BoxQueueTest, TweeningOnWhileTweeningOffLeavesTheQueueOn) {
    Build(StraightLayout({0, 2, 4}, {0, 0, 3}));
    queue->TweenOff();
    world.Frame();
    // The later call has to win. If the end of the first tween still took effect, it would park
    // the queue after it had come back.
    queue->TweenOn();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(queue->IsOn());
    EXPECT_TRUE(Near(queue->transform().position(), {0, 0, 3}));
}

TEST_F(BoxQueueTest, AHolderThatKeepsTheBoxTransformStartsWhereTheBoxIs) {
    Build(StraightLayout({0, 2, 4}, {0, 0, 3}));
    Box* box = NewBox("Hopping");
    box->transform().SetPosition({0.8f, 0.6f, 1.0f});
    box->transform().SetLocalScale({0.5f, 0.5f, 0.5f});

    BoxQueueSlot* holder = queue->AddBox(box, true);

    EXPECT_TRUE(Near(holder->transform().position(), {0.8f, 0.6f, 1.0f}));
    EXPECT_TRUE(Near(holder->transform().localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(box->transform().position(), {0.8f, 0.6f, 1.0f}));
    // The holder takes over the box's scale of 0.5 and the box goes back to 1 inside it, so the
    // size seen stays 0.5 * 1 = 0.5.
    EXPECT_TRUE(Near(box->transform().localScale(), {1, 1, 1}));
    EXPECT_EQ(holder->GetBox(), box);
}

TEST(BoxQueueFill, AddMakesEachPuzzlesBoxWithItsPartInOrder) {
    supply_test::SupplyScene scene;
    const std::vector<PuzzleDefinition> all = supply_test::ShippedPuzzles();
    // Four puzzles for three guides, so the last box also tests a position beyond the guides: 4 +
    // 2 = 6.
    const std::vector<PuzzleDefinition> puzzles(all.begin(), all.begin() + 4);

    scene.queue->Add(puzzles);

    ASSERT_EQ(scene.queue->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        const BoxQueueSlot* holder = scene.queue->slots[static_cast<std::size_t>(i)].Get();
        const Box* box = holder->GetBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Id(), puzzles[static_cast<std::size_t>(i)].box);
        ASSERT_NE(box->GetItemPart(), nullptr);
        EXPECT_EQ(box->GetItemPart()->Id(), puzzles[static_cast<std::size_t>(i)].partId);
        // Add positions the holders itself; no SetQueuePositions call or frame is needed here,
        // unlike in Fill.
        EXPECT_TRUE(Near(holder->transform().localPosition(), scene.queue->GetSlotPrs(i).position));
    }
    EXPECT_TRUE(scene.queue->HasBoxInFirstSlot());
    EXPECT_TRUE(Near(scene.queue->slots[3]->transform().localPosition(), {0, 0, 6}));
}

TEST(BoxQueueFill, AnUnknownBoxIdStillBringsABox) {
    supply_test::SupplyScene scene;
    engine::LogCapture log;

    // The scene's box database holds only the ids of ShippedPuzzles, so this one cannot be found.
    // The test asks for a warning naming the id and for some box, without fixing which one.
    scene.queue->Add({PuzzleDefinition(BoxId("Box_Nowhere"), "FloorLamp_Base")});

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Box_Nowhere"));
    ASSERT_EQ(scene.queue->Count(), 1);
    EXPECT_NE(scene.queue->PeekNextBox(), nullptr);
}

}  // namespace
