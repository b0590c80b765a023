/*
 * Keeps the waiting boxes in a row of holders, where the index in slots decides the position.
 * GetSlotPrs turns an index into a local pose, using the guides read in Awake, and the layout
 * methods go through it. AddBox appends at the back and GetNextBox takes from the front; taking a
 * box moves nothing, so the holders behind stay put until SetQueuePositions snaps them or
 * TweenContent slides them forward. Separately, SetOn, SetOff and their tweens move the whole
 * queue in and out.
 */
#include "gameplay/supply/BoxQueue.h"

#include <string>

#include "data/db/BoxDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/box/Box.h"

namespace {

// Compared with a squared distance, so it allows an offset of 0.00001 units.
constexpr float kRestingDistanceSqr = 1e-10f;

}  // namespace

void BoxQueue::Awake() {
    // The home position that SetOn and TweenOn bring the queue back to, so it must be read before
    // anything moves the queue.
    stdPosition = transform().position();
    guides.clear();
    if (const engine::Transform* hat = guidesHat.Get()) {
        for (engine::Transform* guide : hat->children())
            guides.emplace_back(guide);
    } else {
        engine::Log::Error("The box queue " + gameObject().name() +
                           " has no guides hat; its boxes all sit at its origin");
    }
}

void BoxQueue::Add(const std::vector<PuzzleDefinition>& puzzles) {
    const Variables* variables = CurrentVariables();
    const BoxDB* db = variables != nullptr ? variables->boxDB.get() : nullptr;
    if (db == nullptr) {
        engine::Log::Error("The box queue has no box database; " + std::to_string(puzzles.size()) +
                           " puzzles stay in the backlog only");
        return;
    }
    engine::World& world = gameObject().world();
    for (const PuzzleDefinition& puzzle : puzzles) {
        // A puzzle without a template gets no holder, so the next box takes its index and the row
        // has no gap.
        const Box* fab = db->GetBoxFab(puzzle.box);
        if (fab == nullptr)
            continue;  // the database has said why
        engine::Object* copy = world.Instantiate(fab->gameObject(), &gameObject());
        Box* box = copy->GetComponent<Box>();
        box->SetItemPart(puzzle.partId);
        AddBox(box, false);
    }
    SetQueuePositions();
}

BoxQueueSlot* BoxQueue::AddBox(Box* box, bool keepTransform) {
    engine::Object* holderObject = gameObject().world().CreateObject(kSlotName, &gameObject());
    auto* holder = holderObject->AddComponent<BoxQueueSlot>();
    engine::Transform& t = holderObject->transform();
    // With keepTransform the holder starts where the box is now, so that the caller can tween it
    // in. Otherwise, or for a null box, it starts in its queue place.
    if (keepTransform && box != nullptr) {
        const engine::Transform& boxTransform = box->transform();
        t.SetPositionAndRotation(boxTransform.position(), boxTransform.rotation());
        t.SetLocalScale(boxTransform.lossyScale());
    } else {
        // The holder is not in slots yet, so Count() is the index it is about to get.
        const Tavrel::Base::Prs pose = GetSlotPrs(Count());
        t.SetLocalPosition(pose.position);
        t.SetLocalRotation(pose.rotation);
        t.SetLocalScale(pose.scale);
    }
    slots.emplace_back(holder);
    holder->SetBox(box);
    return holder;
}

Box* BoxQueue::PeekNextBox() const {
    if (slots.empty())
        return nullptr;
    const BoxQueueSlot* front = slots.front().Get();
    return front != nullptr ? front->GetBox() : nullptr;
}

Box* BoxQueue::GetNextBox() {
    if (slots.empty())
        return nullptr;
    BoxQueueSlot* front = slots.front().Get();
    // Erased before the null check, so a holder that is gone is dropped too: this call gives null,
    // and the next one reaches the box behind.
    slots.erase(slots.begin());
    if (front == nullptr)
        return nullptr;
    Box* box = front->GetBox();
    gameObject().world().Destroy(&front->gameObject());
    return box;
}

bool BoxQueue::HasBoxInFirstSlot() const {
    if (slots.empty())
        return false;
    const BoxQueueSlot* front = slots.front().Get();
    if (front == nullptr)
        return false;
    // A front holder still on its way gives false. Only the position is compared, not whether the
    // holder has a box.
    const engine::Vector3 offset = front->transform().localPosition() - GetSlotPrs(0).position;
    return engine::SqrMagnitude(offset) < kRestingDistanceSqr;
}

// True for no holders, and also when the remaining ones are gone or hold no box.
bool BoxQueue::IsEmpty() const {
    for (const auto& slot : slots) {
        if (const BoxQueueSlot* holder = slot.Get(); holder != nullptr && !holder->IsEmpty())
            return false;
    }
    return true;
}

void BoxQueue::SetQueuePositions() {
    for (int i = 0; i < Count(); ++i) {
        // A holder that is gone keeps its index, so the ones behind it do not close up.
        BoxQueueSlot* holder = slots[static_cast<std::size_t>(i)].Get();
        if (holder == nullptr)
            continue;
        const Tavrel::Base::Prs pose = GetSlotPrs(i);
        engine::Transform& t = holder->transform();
        t.SetLocalPosition(pose.position);
        t.SetLocalRotation(pose.rotation);
        t.SetLocalScale(pose.scale);
    }
}

engine::Sequence BoxQueue::TweenContent() {
    engine::Sequence sequence = engine::Sequence::Create();
    for (int i = 0; i < Count(); ++i) {
        BoxQueueSlot* holder = slots[static_cast<std::size_t>(i)].Get();
        if (holder == nullptr)
            continue;
        const Tavrel::Base::Prs pose = GetSlotPrs(i);
        engine::Transform& t = holder->transform();
        // Everything is joined, so moves, scales and rotations run together; without live holders
        // the sequence comes back empty.
        sequence.Join(
            engine::TweenLocalMove(t, pose.position, boxTweenDuration).SetEase(boxTweenEase));
        sequence.Join(engine::TweenScale(t, pose.scale, boxTweenDuration).SetEase(boxTweenEase));
        sequence.Join(engine::TweenLocalRotate(t, engine::ToEuler(pose.rotation), boxTweenDuration,
                                               engine::RotateMode::Fast)
                          .SetEase(boxTweenEase));
    }
    return sequence;
}

Tavrel::Base::Prs BoxQueue::GetSlotPrs(int position) const {
    const int n = static_cast<int>(guides.size());
    // Without a last guide there is nothing to extend the row from, so every position gets the
    // origin pose, even if other guides remain.
    if (n == 0 || guides.back().Get() == nullptr)
        return {engine::kVector3Zero, engine::kQuaternionIdentity, engine::kVector3One};
    if (position >= 0 && position < n) {
        if (const engine::Transform* guide = guides[static_cast<std::size_t>(position)].Get())
            return Tavrel::Base::Prs(*guide, Tavrel::Base::Space::Self);
    }
    const engine::Transform& last = *guides.back().Get();
    Tavrel::Base::Prs pose(last, Tavrel::Base::Space::Self);
    if (position < n)
        return pose;  // a guide that is gone, or a negative position
    const engine::Transform* secondLast =
        n >= 2 ? guides[static_cast<std::size_t>(n - 2)].Get() : nullptr;
    if (secondLast == nullptr) {
        engine::Log::Warning("The box queue needs two guides to lay out position " +
                             std::to_string(position) + "; it shares the last guide's place");
        return pose;
    }
    // With 4 guides, position 5 lies 5 - 4 + 1 = 2 steps beyond the last one, a step being the gap
    // between the last two. Rotation and scale stay those of the last guide.
    const engine::Vector3 step = last.localPosition() - secondLast->localPosition();
    pose.position += step * static_cast<float>(position - n + 1);
    return pose;
}

engine::Vector3 BoxQueue::GetSlotWorldPosition(int index) const {
    return transform().InverseTransformPoint(GetSlotPrs(index).position);
}

void BoxQueue::SetOn() {
    // A slide still running would go on writing z after the jump home.
    KillOnOffMoves();
    gameObject().SetActive(true);
    transform().SetPosition(stdPosition);
}

void BoxQueue::SetOff() {
    transform().SetPosition(kParkedPosition);
}

engine::Tween BoxQueue::TweenOn() {
    // A tween off still running would park the queue when it ends.
    KillOnOffMoves();
    gameObject().SetActive(true);
    transform().SetPosition({stdPosition.x, stdPosition.y, offZ});
    return engine::TweenMoveZ(transform(), stdPosition.z, kOnOffSeconds)
        .SetEase(engine::Ease::OutSine);
}

engine::Tween BoxQueue::TweenOff() {
    KillOnOffMoves();
    const engine::Ref<BoxQueue> self(this);
    // The slide changes z only; the jump to the parked position follows on completion, if the
    // queue still exists.
    return engine::TweenMoveZ(transform(), offZ, kOnOffSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            if (BoxQueue* queue = self.Get())
                queue->SetOff();
        });
}

bool BoxQueue::IsOn() const {
    // Reads x alone, which the slides in z do not touch, so the answer does not change halfway
    // through one.
    return transform().position().x > -1.0f;
}

void BoxQueue::KillOnOffMoves() {
    // Reaches the tweens on the queue's own transform; those of TweenContent run on the holders'
    // transforms.
    engine::TweenSystem::Current().KillTweensOf(transform());
}
