/*
 * Delivers ordered boxes from the pack to the queue, next to the crate it carries. CreateContainer
 * fits the crate and Open fills the places from the save's backlog; after that the places
 * themselves are the record of what is left to deliver. OnMoveUpdate and HandOverRemaining both
 * look up the first filled place and pass it to HandOver, which empties it, gives the box to the
 * queue and starts the hop.
 */
#include "gameplay/supply/BoxPack.h"

#include <algorithm>
#include <cmath>

#include "data/save/SaveGameManager.h"
#include "data/tuning/HapticPreset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "gameplay/box/Box.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/orders/OrderData.h"

void BoxPack::CreateContainer(const Container* fab, const OrderData* order) {
    engine::World& world = gameObject().world();
    engine::Transform* slot = containerSlot.Get();
    if (slot == nullptr) {
        engine::Log::Warning("The box pack " + gameObject().name() +
                             " has no container slot; the crate sits on the pack itself");
        slot = &transform();
    } else {
        // Only a real slot is cleared, never the pack itself. The list is held locally, so the
        // loop does not walk the live hierarchy while children are destroyed.
        const std::vector<engine::Transform*> children = slot->children();
        for (engine::Transform* child : children)
            world.Destroy(&child->gameObject());
    }
    // Cleared before the null check, so that a bare pack does not go on reporting its previous
    // crate.
    container.Reset();
    if (fab == nullptr) {
        engine::Log::Warning("The box pack " + gameObject().name() + " has no crate to carry");
        return;
    }
    engine::Object* copy = world.Instantiate(fab->gameObject(), &slot->gameObject(),
                                             slot->position(), slot->rotation());
    Container* crate = copy->GetComponent<Container>();
    container = engine::Ref<Container>(crate);
    crate->SetRoom(order != nullptr ? order->roomGroup.get() : nullptr);
    crate->transform().SetLocalScale(engine::kVector3One);
}

void BoxPack::Open() {
    if (const SaveGameManager* save = SaveGameManager::Instance()) {
        const std::vector<PuzzleDefinition> backlog = save->GetBacklog();
        // With a backlog of 5 and 3 places, the first 3 puzzles get boxes. Without a save manager
        // no box is made, but the crate still opens.
        const std::size_t count = std::min(backlog.size(), boxSlots.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (BoxPackSlot* place = boxSlots[i].Get())
                place->Init(backlog[i]);
        }
    }
    if (Container* crate = container.Get())
        crate->Open();
}

void BoxPack::LandContainer() {
    if (Container* crate = container.Get())
        crate->Land();
}

int BoxPack::FirstFilledPlace() const {
    for (std::size_t i = 0; i < boxSlots.size(); ++i) {
        if (const BoxPackSlot* place = boxSlots[i].Get(); place != nullptr && place->HasBox())
            return static_cast<int>(i);
    }
    return -1;
}

void BoxPack::OnMoveUpdate(BoxQueue& boxQueue) {
    const int place = FirstFilledPlace();
    if (place < 0)
        return;
    // Read anew on each call, because a hand-over lengthens the queue. At most one box leaves per
    // call, and the places behind wait for the front one.
    const float threshold = boxQueue.GetSlotWorldPosition(boxQueue.FirstFreeIndex()).z;
    if (threshold < boxSlots[static_cast<std::size_t>(place)]->transform().position().z)
        HandOver(place, boxQueue);
}

void BoxPack::HandOverRemaining(BoxQueue& boxQueue) {
    // The search starts over each time; the loop ends because HandOver empties the place it is
    // given.
    for (int place = FirstFilledPlace(); place >= 0; place = FirstFilledPlace())
        HandOver(place, boxQueue);
}

void BoxPack::HandOver(int place, BoxQueue& boxQueue) {
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    Box* box = boxSlots[static_cast<std::size_t>(place)]->RemoveBox();
    BoxQueueSlot* holder = boxQueue.AddBox(box, true);
    // AddBox has just appended the holder at the box's present pose, so Count() - 1 is its index
    // and the tweens cover the way from there.
    const Tavrel::Base::Prs target = boxQueue.GetSlotPrs(boxQueue.Count() - 1);
    engine::Transform& t = holder->transform();
    const engine::Vector3 scaleBy = target.scale - t.localScale();
    const float moveZ = target.position.z - t.localPosition().z;
    // From local y 0.5 the hop rises to 1.5, then falls by 1.5 to 0. The two halves of 0.2 s
    // together last as long as the 0.4 s move in z.
    const float startY = t.localPosition().y;
    // Blendable, so that the drive towards the place and the hop add up; the
    // hop ends at local y 0 and the local x stays.
    engine::Sequence::Create()
        .Append(engine::TweenBlendableLocalRotateBy(t, engine::ToEuler(target.rotation),
                                                    kHandOverSeconds)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::TweenBlendableScaleBy(t, scaleBy, kHandOverSeconds)
                  .SetEase(engine::Ease::Linear))
        .Join(engine::TweenBlendableLocalMoveBy(t, {0.0f, 0.0f, moveZ}, kHandOverSeconds)
                  .SetEase(engine::Ease::Linear))
        .Join(engine::TweenBlendableLocalMoveBy(t, {0.0f, kHopHeight, 0.0f}, kHopSeconds))
        .Insert(kHopSeconds, engine::TweenBlendableLocalMoveBy(
                                 t, {0.0f, -kHopHeight - startY, 0.0f}, kHopSeconds));

    if (boxDropOffSfx) {
        if (const engine::AudioObject played = boxDropOffSfx->Play()) {
            engine::AudioSystem& audio = gameObject().world().GetSystem<engine::AudioSystem>();
            const float semitones = static_cast<float>(kSemitonesPerBox * place);
            // Place 3 gives 6 semitones, a factor of 2^0.5 or about 1.41; place 0 keeps the pitch
            // the sound already has.
            audio.SetPitch(played, audio.Pitch(played) * std::pow(2.0f, semitones / 12.0f));
        }
    }
}
