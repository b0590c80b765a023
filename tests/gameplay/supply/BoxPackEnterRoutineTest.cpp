/*
 * Plays the arrival of a box pack in a test scene and checks it frame by frame: the pack drops,
 * squashes, loses its crate's lid and drives along while its boxes hop into the queue. A helper
 * starts the routine, steps the world until the pack is gone and records a note per frame; the
 * tests then search those notes for moments such as the landing or the start of the drive and
 * measure from there. Queue guides at different distances decide whether the boxes are handed over
 * during the drive or at its end. The last tests look at the crate alone.
 */
#include "gameplay/supply/BoxPackEnterRoutine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SupplyScene.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/Box.h"
#include "gameplay/supply/BoxPack.h"
#include "gameplay/supply/BoxQueueSlot.h"
#include "gameplay/supply/Container.h"

namespace {

using supply_test::StraightLayout;
using supply_test::SupplyScene;

// One frame at 60 per second, used as the tolerance where a moment is known only to the frame.
constexpr float kFrame = 1.0f / 60.0f;
// The tuning's pack stands on its first three places at local z 0.3, and the
// queue's guides lie so far along the drive that the third box is handed over
// only after 0.9 s of it.
const content::BoxQueueLayout kFarQueue = StraightLayout({10, 12, 14});

// What one frame of the arrival looked like.
struct FrameNote {
    // A frame without a pack keeps the default position and scale. Scale 1 leaves the widest and
    // flattest searches unchanged, but z 0 lies beyond the pack's start at -0.3, so searches for
    // the drive also check packAlive.
    double time = 0.0;
    bool packAlive = false;
    engine::Vector3 packPosition{0.0f};
    engine::Vector3 packScale{1.0f};
    int queued = 0;
    bool ended = false;
    float lookAtZ = 0.0f;
};

// Starts an arrival on construction. The callback holds this object's address and the scene is
// held by reference, so the scene must be made first and the arrival must stay in place while the
// routine can still call back.
class BoxPackArrival {
  public:
    explicit BoxPackArrival(SupplyScene& sceneIn, int backlog = 3) : scene(sceneIn) {
        const std::vector<PuzzleDefinition> all = supply_test::ShippedPuzzles();
        // Takes the first puzzles in shipped order. The backlog must not exceed the number
        // shipped, or the range would run past the end.
        puzzles.assign(all.begin(), all.begin() + backlog);
        // Filled before the start, since the pack takes its boxes from the backlog.
        scene.Backlog(puzzles);
        order = std::make_shared<OrderData>();
        order->id = "Room";
        order->roomGroup = scene.FirstRoomGroup();
        routine = scene.StartPack(scene.Crate("Crate_Room"), order, [this] {
            ++callbacks;
            endedAt = scene.Time();
        });
    }

    // Looks the pack up by its clone name each time rather than keeping a pointer, so it gives
    // null once the pack is destroyed.
    BoxPack* Pack() const {
        engine::Object* object = scene.world.Find("BoxPack(Clone)");
        return object != nullptr ? object->GetComponent<BoxPack>() : nullptr;
    }

    // Frames until the pack is gone, noting each one.
    void PlayOut(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            scene.world.Frame();
            FrameNote note;
            note.time = scene.Time();
            if (const BoxPack* pack = Pack()) {
                note.packAlive = true;
                note.packPosition = pack->transform().position();
                note.packScale = pack->transform().localScale();
                if (crate.Get() == nullptr && pack->GetContainer() != nullptr) {
                    crate = engine::Ref<Container>(pack->GetContainer());
                    lid = engine::Ref<engine::MeshRenderer>(crate->lid.Get());
                }
            }
            note.queued = scene.queue->Count();
            // Read after the frame has run, so the first note with this set belongs to the frame
            // in which the callback came.
            note.ended = callbacks > 0;
            note.lookAtZ = scene.lookAt->Value().position.z;
            notes.push_back(note);
            // The frame without the pack is noted before returning, so the last note shows the
            // state after it has gone. The very first frame may lack a pack without ending the
            // loop.
            if (!note.packAlive && i > 0)
                return;
        }
        // Not fatal: the calling test goes on with the notes it has.
        ADD_FAILURE() << "the pack was still there after " << maxFrames << " frames";
    }

    // The first frame whose note satisfies `f`.
    template <class F>
    std::optional<FrameNote> First(F f) const {
        for (const FrameNote& note : notes) {
            if (f(note))
                return note;
        }
        return std::nullopt;
    }

    SupplyScene& scene;
    std::vector<PuzzleDefinition> puzzles;
    std::shared_ptr<OrderData> order;
    BoxPackEnterRoutine* routine = nullptr;
    int callbacks = 0;
    double endedAt = -1.0;
    engine::Ref<Container> crate;
    engine::Ref<engine::MeshRenderer> lid;
    std::vector<FrameNote> notes;
};

TEST(BoxPackArrival, DropsSquashesAndEndsItsRun0Point8SecondsIntoTheDriveWhileBoxesStillHop) {
    SupplyScene scene(kFarQueue);
    BoxPackArrival arrival(scene);
    ASSERT_TRUE(arrival.routine->Running());
    ASSERT_NE(arrival.Pack(), nullptr);
    EXPECT_EQ(arrival.Pack()->transform().parent(), &scene.level->transform());
    // Ten units above the ground and at the z where the drive will begin, which is the -0.3 the
    // later searches compare with.
    EXPECT_TRUE(engine::Distance(arrival.Pack()->transform().position(), {0, 10, -0.3f}) < 1e-5f);

    arrival.PlayOut();

    // The drop lands at y 0 and squashes wide and flat, then springs back.
    const auto landed = arrival.First([](const FrameNote& n) { return n.packPosition.y < 1e-4f; });
    ASSERT_TRUE(landed.has_value());
    // Both start from the resting scale, so only a real stretch or squash moves them.
    float widest = 1.0f;
    float flattest = 1.0f;
    for (const FrameNote& note : arrival.notes) {
        widest = std::max(widest, note.packScale.x);
        flattest = std::min(flattest, note.packScale.y);
    }
    EXPECT_GT(widest, 1.9f);
    EXPECT_LT(flattest, 0.46f);

    // The run ends 0.8 s into the drive, once, with the pack still driving and
    // a box still to hand over.
    const auto driving = arrival.First(
        [](const FrameNote& n) { return n.packAlive && n.packPosition.z > -0.3f + 1e-4f; });
    ASSERT_TRUE(driving.has_value());
    EXPECT_EQ(arrival.callbacks, 1);
    EXPECT_FALSE(arrival.routine->Running());
    // The drive moves in the frame that starts it.
    const double intoDrive = arrival.endedAt - driving->time;
    // The first driving note is also the start of the drive, so the difference is the time into
    // it; the end can fall up to a frame to either side.
    EXPECT_NEAR(intoDrive, 0.8, kFrame + 1e-6);
    const auto end = arrival.First([](const FrameNote& n) { return n.ended; });
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(end->packAlive);
    // One or two boxes are queued when the run ends; the last note, after the pack has gone, has
    // all three.
    EXPECT_LT(end->queued, 3);
    EXPECT_GT(end->queued, 0);
    EXPECT_EQ(arrival.notes.back().queued, 3);
    EXPECT_TRUE(arrival.scene.cameras->GetCamera("StandardCam")->gameObject().activeSelf());
    EXPECT_FALSE(arrival.scene.cameras->GetCamera("ContainerCam")->gameObject().activeSelf());
}

TEST(BoxPackArrival, EachBoxHopsIntoTheQueueInPlaceOrderTwoSemitonesAboveTheOneBefore) {
    SupplyScene scene(kFarQueue);
    BoxPackArrival arrival(scene);
    arrival.PlayOut();
    // About 0.67 s more, because the pack can be gone while the last box is still in the air.
    scene.world.Frames(40);  // the last hop plays out

    // The count is compared with the previous note, so two boxes handed over in one frame would
    // give a difference of 2 and fail.
    int before = 0;
    for (const FrameNote& note : arrival.notes) {
        EXPECT_LE(note.queued - before, 1) << "one box per update, at " << note.time << " s";
        before = note.queued;
    }
    ASSERT_EQ(scene.queue->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("queue position " + std::to_string(i));
        const BoxQueueSlot* holder = scene.queue->slots[static_cast<std::size_t>(i)].Get();
        const Box* box = holder->GetBox();
        ASSERT_NE(box, nullptr);
        // Queue position i holds puzzle i of the backlog, so the order is kept from the backlog
        // through the pack to the queue.
        EXPECT_EQ(box->Id(), arrival.puzzles[static_cast<std::size_t>(i)].box);
        ASSERT_NE(box->GetItemPart(), nullptr);
        EXPECT_EQ(box->GetItemPart()->Id(), arrival.puzzles[static_cast<std::size_t>(i)].partId);
        // On its guide in z and y; x stays where the pack's place was.
        const engine::Vector3 at = holder->transform().localPosition();
        EXPECT_NEAR(at.z, scene.queue->GetSlotPrs(i).position.z, 1e-3f);
        EXPECT_NEAR(at.y, 0.0f, 1e-3f);
        EXPECT_TRUE(engine::Distance(holder->transform().localScale(), {1, 1, 1}) < 1e-3f);
    }

    const std::vector<float> pitches = scene.DropOffPitches();
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_NEAR(pitches[0], 1.0f, 1e-5f);
    // Two semitones are a factor of 2^(2/12), about 1.122, so the three pitches are about 1, 1.122
    // and 1.260. Comparing ratios checks each step by itself.
    for (std::size_t i = 1; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i] / pitches[i - 1], std::pow(2.0f, 2.0f / 12.0f), 1e-5f);
    EXPECT_EQ(scene.Haptics(engine::HapticType::HeavyImpact), 1);
    EXPECT_EQ(scene.Haptics(engine::HapticType::MediumImpact), 1);
    // One light impact for each of the three boxes.
    EXPECT_EQ(scene.Haptics(engine::HapticType::LightImpact), 3);
    // Nothing here touches the save: the order put its puzzles in before.
    EXPECT_EQ(scene.save->GetBacklog().size(), 3u);
}

TEST(BoxPackArrival, TheCrateIsColouredForTheRoomAndItsLidFliesUpAndBackUntilThePackIsGone) {
    SupplyScene scene(kFarQueue);
    BoxPackArrival arrival(scene);
    const ItemGroupDefinition& room = *arrival.order->roomGroup;
    const Container* crate = arrival.Pack()->GetContainer();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->body->material()->color(), room.ContainerColor());
    EXPECT_EQ(crate->lid->sharedMaterial()->color(), room.ContainerColor());
    EXPECT_EQ(crate->sticker->sharedMaterial(), room.GetStickerMaterial());
    // The sound has already played within the start, before any frame has run.
    EXPECT_EQ(scene.Plays("CrateLand"), 1);
    EXPECT_FALSE(crate->fxLand->gameObject().activeSelf());
    // Frames run from here on and the crate is destroyed during them, so these references, which
    // read null once their target is gone, take over from the raw pointer above.
    const engine::Ref<engine::Object> lidObject(&crate->lid->gameObject());
    const engine::Ref<Container> crateRef(arrival.Pack()->GetContainer());

    std::optional<engine::Vector3> flungFrom;
    float highest = -1e9f;
    float furthestBack = 1e9f;
    bool burst = false;
    for (int i = 0; i < 200 && lidObject.Get() != nullptr; ++i) {
        scene.world.Frame();
        if (const Container* live = crateRef.Get();
            live != nullptr && live->fxLand->gameObject().activeSelf())
            burst = true;
        // Fetched again after the frame, since that frame may have destroyed the lid.
        engine::Object* lid = lidObject.Get();
        if (lid == nullptr)
            break;
        // The rigid body marks the fling. Earlier frames are skipped, or the height of the drop
        // from y 10 would count as the lid's highest point.
        if (lid->GetComponent<engine::Rigidbody>() == nullptr)
            continue;
        // Once flung, the lid hangs under the level instead of the crate, so the pack's drive does
        // not carry it along.
        EXPECT_EQ(lid->transform().parent(), &scene.level->transform());
        // The first position seen with a body is the base for the height and distance checks
        // below.
        if (!flungFrom)
            flungFrom = lid->transform().position();
        highest = std::max(highest, lid->transform().position().y);
        furthestBack = std::min(furthestBack, lid->transform().position().z);
    }
    ASSERT_TRUE(flungFrom.has_value()) << "the lid never got a rigid body";
    EXPECT_TRUE(burst);
    EXPECT_EQ(scene.Plays("CrateOpen"), 1);
    EXPECT_GT(highest, flungFrom->y + 1.0f);
    EXPECT_LT(furthestBack, flungFrom->z - 5.0f);
    EXPECT_EQ(lidObject.Get(), nullptr) << "the lid goes with its crate";
    EXPECT_EQ(arrival.Pack(), nullptr);
}

TEST(BoxPackArrival, TheCrateCameraFollowsThePackBrieflyThenHolds) {
    SupplyScene scene(kFarQueue);
    BoxPackArrival arrival(scene);
    arrival.PlayOut();

    const auto driving = arrival.First(
        [](const FrameNote& n) { return n.packAlive && n.packPosition.z > -0.3f + 1e-4f; });
    ASSERT_TRUE(driving.has_value());
    int followed = 0;
    std::optional<float> held;
    for (const FrameNote& note : arrival.notes) {
        if (!note.packAlive || note.time < driving->time)
            continue;
        const double intoDrive = note.time - driving->time;
        if (intoDrive < 0.25) {
            // The camera target trails the pack by a linear rule: at pack z 1 it is 0.75 * 1 - 1.6
            // = -0.85. Times between 0.25 s and 0.35 s are left unchecked, as the switch from
            // following to holding falls there.
            EXPECT_NEAR(note.lookAtZ, 0.75f * note.packPosition.z - 1.6f, 1e-4f);
            ++followed;
        } else if (intoDrive > 0.35) {
            if (!held)
                held = note.lookAtZ;
            // Compared exactly, because a held target is not moved at all.
            EXPECT_EQ(note.lookAtZ, *held);
        }
    }
    // A quarter second holds about 15 frames; the check makes sure the rule was really tested on
    // most of them.
    EXPECT_GT(followed, 10);
    EXPECT_TRUE(held.has_value());
}

TEST(BoxPackArrival, BoxesThatTheDriveNeverHandsOverStillReachTheQueueWhenItEnds) {
    // The guides lie far beyond the 10 to 14 used elsewhere, out of the drive's reach, so the
    // boxes can only get there when it ends.
    SupplyScene scene(StraightLayout({40, 42, 44}));
    BoxPackArrival arrival(scene);
    arrival.PlayOut();

    EXPECT_EQ(scene.queue->Count(), 3);
    for (int i = 0; i < scene.queue->Count(); ++i)
        EXPECT_NE(scene.queue->slots[static_cast<std::size_t>(i)]->GetBox(), nullptr);
}

TEST(BoxPackArrival, ThePackFillsOnlyItsPlacesAndLeavesTheRestOfTheBacklogWaiting) {
    SupplyScene scene;
    const std::size_t places = scene.data.variables->level.boxPack->boxSlots.size();
    // Makes sure there is one puzzle more than the pack has places, which the arrival below takes.
    ASSERT_LT(places, supply_test::ShippedPuzzles().size());
    // One puzzle too many, so exactly one has no place in the pack.
    BoxPackArrival arrival(scene, static_cast<int>(places) + 1);
    arrival.PlayOut();

    EXPECT_EQ(static_cast<std::size_t>(scene.queue->Count()), places);
    // The save still lists every puzzle, including those now queued: bringing a box does not take
    // it out of the backlog.
    EXPECT_EQ(scene.save->GetBacklog().size(), places + 1);
}

TEST(BoxPackArrival, WithoutACrateThePackStillBringsItsBoxes) {
    SupplyScene scene;
    scene.Backlog({supply_test::ShippedPuzzles()[0]});
    // Capturing begins before the start, so a warning logged inside it is seen.
    engine::LogCapture log;
    int callbacks = 0;
    // Started directly, since the arrival helper always supplies a crate and an order. Both are
    // left empty here.
    scene.StartPack({}, nullptr, [&] { ++callbacks; });

    // Four seconds, enough for the whole arrival to play out and the pack to go.
    scene.world.Frames(240);

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(scene.queue->Count(), 1);
    EXPECT_EQ(scene.Plays("CrateLand"), 0);
    EXPECT_EQ(scene.world.Find("BoxPack(Clone)"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no crate"));
}

TEST(Container, TheLidFliesAboutTwentyFiveDegreesAboveStraightBack) {
    const engine::Vector3 d = Container::LidFlingDirection();
    EXPECT_NEAR(engine::Magnitude(d), 1.0f, 1e-5f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_LT(d.z, 0.0f);
    // Negating z makes straight back the zero angle, so the result is the rise above it. At 25.133
    // degrees the unit vector is about (0, 0.425, -0.905).
    EXPECT_NEAR(std::atan2(d.y, -d.z) * 180.0f / 3.14159265f, 25.133f, 0.01f);
}

TEST(Container, AMissingRoomGroupLeavesTheCrateAsAuthored) {
    SupplyScene scene;
    // Works on a copy, so the crate the scene supplies stays untouched.
    engine::Object* copy = scene.world.Instantiate(scene.Crate("Crate_Room")->gameObject());
    Container* crate = copy->GetComponent<Container>();
    // The colour and the sticker material are read before the call, to compare with what is there
    // after it.
    const engine::Color before = crate->body->sharedMaterial()->color();
    const auto sticker = crate->sticker->sharedMaterial();

    crate->SetRoom(nullptr);

    EXPECT_EQ(crate->body->sharedMaterial()->color(), before);
    EXPECT_EQ(crate->sticker->sharedMaterial(), sticker);
}

}  // namespace
