/*
 * Plays the arrival of a bought order as one coroutine: drop and squash, opening, then the drive.
 * Everything up to the opening is awaited, and the pack is checked again after the timed waits,
 * since it can be gone by then. The drive and the camera sequence are started but not awaited, so
 * their callbacks hold Refs by value instead of using the coroutine's locals. The drive outlasts
 * the routine, and its completion destroys the pack.
 */
#include "gameplay/supply/BoxPackEnterRoutine.h"

#include <cmath>

#include "data/tuning/CurrentVariables.h"
#include "data/tuning/HapticPreset.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Types.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/level/Level.h"
#include "gameplay/supply/BoxPack.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/orders/OrderData.h"

namespace {

constexpr engine::Vector3 kDropStart{0.0f, 10.0f, -0.3f};
constexpr float kSquashWidth = 1.0f;
constexpr float kSquashHeight = 0.6f;

void SetSquash(const engine::Ref<BoxPack>& pack, float t) {
    if (BoxPack* p = pack.Get())
        p->transform().SetLocalScale({1.0f + kSquashWidth * t, 1.0f - kSquashHeight * t, 1.0f});
}

}  // namespace

engine::Routine BoxPackEnterRoutine::ExecuteCo(BoxPackEnterData data) {
    const Variables* variables = CurrentVariables();
    const BoxPack* packFab = variables != nullptr ? variables->level.boxPack.Get() : nullptr;
    if (packFab == nullptr) {
        engine::Log::Error(
            "No box pack template in the tuning; the ordered boxes wait in the "
            "backlog for the next start");
        co_return;
    }
    // Only logged: the pack still arrives, opens and drives off, and the hand-over steps below are
    // skipped.
    if (data.boxQueue.Get() == nullptr)
        engine::Log::Error("The box pack has no queue to hand its boxes to");

    // 1. In above the play field, with its crate.
    engine::World& world = gameObject().world();
    Level* level = data.level.Get();
    engine::Object* copy =
        world.Instantiate(packFab->gameObject(), level != nullptr ? &level->gameObject() : nullptr,
                          kDropStart, engine::kQuaternionIdentity);
    const engine::Ref<BoxPack> pack(copy->GetComponent<BoxPack>());
    pack->CreateContainer(data.fab.Get(), data.order.get());
    if (const Container* crate = pack->GetContainer())
        crate->PlayLandSfx();

    // 2. The drop and the squash on landing.
    engine::Transform& packTransform = pack->transform();
    engine::Sequence drop = engine::Sequence::Create();
    // A 0.2 s delay, a 0.3 s fall, then 0.1 s into the squash and 0.1 s out of it: the await below
    // takes about 0.7 s.
    drop.SetDelay(kDropDelay);
    drop.Append(
        engine::TweenMoveY(packTransform, 0.0f, kDropSeconds).SetEase(engine::Ease::InCubic));
    drop.AppendCallback([pack] {
        if (BoxPack* p = pack.Get())
            p->LandContainer();
    });
    drop.Append(
        engine::TweenValue<float>(
            0.0f, 1.0f, kSquashSeconds, [pack](const float& t) { SetSquash(pack, t); }, pack)
            .SetEase(engine::Ease::OutCubic));
    drop.Append(
        engine::TweenValue<float>(
            1.0f, 0.0f, kSquashSeconds, [pack](const float& t) { SetSquash(pack, t); }, pack)
            .SetEase(engine::Ease::InCubic));
    // Ends on a scale of exactly one, whatever the last tween step left.
    drop.AppendCallback([pack] {
        if (BoxPack* p = pack.Get())
            p->transform().SetLocalScale(engine::kVector3One);
    });
    co_await drop.AwaitCompletion();

    // 3. and 4. The crate opens.
    GameFx::PlayHaptic(HapticPreset::HeavyImpact);
    co_await engine::WaitSeconds{kAfterLandSeconds};
    if (pack.Get() == nullptr)
        co_return;
    pack->Open();
    GameFx::PlayHaptic(HapticPreset::MediumImpact);
    co_await engine::WaitSeconds{kAfterOpenSeconds};
    if (pack.Get() == nullptr)
        co_return;

    // 5. The drive past the queue, and the crate camera along with it.
    const engine::Ref<BoxQueue> queue = data.boxQueue;
    // Linear, so the pack passes the queue at constant speed. On completion the leftover boxes are
    // handed over first and the pack is destroyed after, because the hand-over still reads its
    // places.
    engine::TweenMoveZ(pack->transform(), kDriveEndZ, kDriveSeconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([pack, queue] {
            if (BoxPack* p = pack.Get(); p != nullptr && queue.Get() != nullptr)
                p->OnMoveUpdate(*queue.Get());
        })
        .OnComplete([pack, queue] {
            BoxPack* p = pack.Get();
            if (p == nullptr)
                return;
            // A queue too long for the drive to pass its end still gets every box.
            if (BoxQueue* q = queue.Get())
                p->HandOverRemaining(*q);
            p->gameObject().world().Destroy(&p->gameObject());
        });

    const auto lookAt = data.containerCamLookAt;
    const engine::Ref<CameraSystem> cameras = data.cameraSystem;
    engine::Sequence camera = engine::Sequence::Create();
    // The tween's own value is ignored; it serves as a 0.3 s clock for re-reading the pack's
    // position.
    camera.Append(
        engine::TweenValue<float>(0.0f, 1.0f, kCameraFollowSeconds, [pack, lookAt](const float&) {
            const BoxPack* p = pack.Get();
            if (p == nullptr || lookAt == nullptr)
                return;
            // A pack at z 4 gives 0.75 * 4 - 1.6 = 1.4, so the look-at point moves at three
            // quarters of the pack's speed and falls further behind as it drives.
            const float z = 0.75f * p->transform().position().z - 1.6f;
            lookAt->SetValue({{0.0f, 0.0f, z}, engine::kQuaternionIdentity});
        }).SetEase(engine::Ease::Linear));
    camera.AppendInterval(kCameraHoldSeconds);
    // Reached 0.8 s into the drive (0.3 followed, 0.5 held), about when the routine itself ends.
    camera.AppendCallback([cameras] {
        if (CameraSystem* system = cameras.Get())
            system->BlendTo("StandardCam");
    });

    // 6. The level goes on while the pack still drives.
    co_await engine::WaitSeconds{std::nextafter(kEndAfterDriveStartSeconds, 0.0f)};
}
