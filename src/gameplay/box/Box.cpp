/*
 * Runs a box from the moment it receives its part until that part, or a special content, is
 * released. Foam taps reach OnStyroTapped through a listener added in Awake; until solved is set
 * they count as wrong taps, and afterwards the third one calls BoxComplete. BoxComplete starts the
 * shrink together with one of two routines, and onPartFreed is how those routines tell the outside
 * that the box is finished. Work that runs on over several frames holds Refs and looks its objects
 * up again, since the box or the part may be gone by then.
 */
#include "gameplay/box/Box.h"

#include <algorithm>
#include <cmath>

#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/box/BoxGroupSticker.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/box/BoxSideBottom.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/box/specials/SpecialPartFree.h"
#include "gameplay/box/specials/SpecialPartFreeWrench.h"
#include "gameplay/build/NoBuildItem.h"
#include "gameplay/fx/FreePartBounce.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/level/Level.h"
#include "gameplay/startup/CurrentConfig.h"
#include "gameplay/startup/Main.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/LevelCompleteOverlay.h"
#include "meta/screens/TutorialTapOverlay.h"

namespace {

constexpr float kShrinkSeconds = 0.4f;
constexpr float kShrunkScale = 0.01f;
constexpr float kFreeDelaySeconds = 0.6f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kFreedPartHeight = 2.0f;
constexpr float kFreedPartWidth = 1.9f;
constexpr float kFreedPartTallness = 1.6f;
constexpr float kStyroRayLength = 100.0f;
constexpr float kTiltSeconds = 0.08f;

// Null while no Variables are current or when they hold no item database, so callers check the
// result before using it.
ItemDB* Items() {
    Variables* variables = CurrentVariables();
    return variables != nullptr ? variables->itemDB.get() : nullptr;
}

// Euler angles as signed turns, so that a small tilt back is not a turn of
// almost a whole circle.
engine::Vector3 SignedEuler(const engine::Quaternion& q) {
    const engine::Vector3 e = engine::ToEuler(q);
    // 358.8 becomes -1.2, while 180 itself stays 180.
    const auto wrap = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// The rotation of an affine placement: its forward and up axes.
engine::Quaternion RotationOf(const engine::Matrix4x4& placement) {
    // Directions are transformed here, not points, so the translation in the placement has no
    // influence on the result.
    return engine::LookRotation(engine::MultiplyVector(placement, engine::kVector3Forward),
                                engine::MultiplyVector(placement, engine::kVector3Up));
}

}  // namespace

void Box::Awake() {
    // Starting from an empty list keeps a repeated call from listing a bottom twice.
    bottoms.clear();
    for (BoxSideBottom* bottom : gameObject().GetComponentsInChildren<BoxSideBottom>())
        bottoms.emplace_back(bottom);
    styro = engine::Ref<Styrofoam>(GetComponentInChildren<Styrofoam>(true));
    rarityTagSpawn = nullptr;
    // Only direct children are looked at, and the first spawner found wins. With none the Ref
    // stays null and the tag code is skipped.
    for (engine::Transform* child : transform().children()) {
        if (auto* spawn = child->gameObject().GetComponent<RarityTagSpawn>()) {
            rarityTagSpawn = engine::Ref<RarityTagSpawn>(spawn);
            break;
        }
    }
    if (Styrofoam* foam = styro.Get())
        foam->tapped.AddListener(this, &Box::OnStyroTapped);
}

// Undoes the subscription from Awake, so that a foam that is still there does not call into a
// destroyed box.
void Box::OnDestroy() {
    if (Styrofoam* foam = styro.Get())
        foam->tapped.RemoveListener(this, &Box::OnStyroTapped);
}

// The foam takes the part first and is then asked for it again, because the tag, the shine and the
// materials all follow from that part's item. An early return leaves the rest of the look as it
// was.
void Box::SetItemPart(const std::string& partId) {
    Styrofoam* foam = styro.Get();
    if (foam == nullptr) {
        engine::Log::Error("The box " + gameObject().name() + " has no foam to hold \"" + partId +
                           "\"");
        return;
    }
    foam->SetItemPart(partId, true);
    const ItemPart* part = foam->GetItemPart();
    ItemDB* items = Items();
    Item* item = nullptr;
    if (part == nullptr || items == nullptr || !items->TryGetItemFabFromPart(*part, item))
        return;  // an unknown part keeps the template's look
    const std::shared_ptr<ItemRarity>& rarity = item->Rarity();
    const SaveGameManager* save = SaveGameManager::Instance();
    // The tag needs a save with at least one order; without a save it is not shown.
    if (save != nullptr && save->OrderCount() >= 1) {
        if (RarityTagSpawn* spawn = rarityTagSpawn.Get())
            spawn->Show(rarity, false, 1.5f);
    }
    foam->ShowShine(rarity);

    const bool rarityBoxLook = CurrentConfig().rarityBoxLook;
    // Special means a rarity other than the common one together with a room group. Such an item
    // shows its room group in one of two ways: with rarityBoxLook off the group replaces the
    // rarity's materials, with it on the rarity keeps the materials and the group goes on the
    // stickers.
    const bool special = rarity != nullptr && rarity != items->Common() && item->RoomGroup();
    std::shared_ptr<ItemGroupDefinition> boxVisuals = rarity != nullptr ? rarity->Group() : nullptr;
    if (!rarityBoxLook && special)
        boxVisuals = item->RoomGroup();
    SetBoxMaterials(boxVisuals, item->RoomGroup());
    if (rarityBoxLook && special)
        SetGroupStickers(item->RoomGroup());
}

void Box::SetBoxMaterials(const std::shared_ptr<ItemGroupDefinition>& boxVisuals,
                          const std::shared_ptr<ItemGroupDefinition>& /*roomGroup*/) {
    // An item without a rarity and without a special look arrives here with null visuals, and the
    // box keeps the materials it has.
    if (boxVisuals == nullptr || GetItemPart() == nullptr)
        return;
    for (BoxPart* part : gameObject().GetComponentsInChildren<BoxPart>())
        part->SetMaterials(*boxVisuals);
}

void Box::SetGroupStickers(const std::shared_ptr<ItemGroupDefinition>& stickerGroup) {
    if (stickerGroup == nullptr)
        return;
    // Inactive stickers are included because a sticker whose group has no material switches its
    // own object off, and it must still be found when a later group does have one.
    for (BoxGroupSticker* sticker : gameObject().GetComponentsInChildren<BoxGroupSticker>(true))
        sticker->SetMaterials(*stickerGroup);
}

void Box::SetInteractable() {
    const std::vector<BoxPart*> parts = gameObject().GetComponentsInChildren<BoxPart>();
    for (BoxPart* part : parts)
        part->SetInteractable(true);
    // The count is taken at this moment, so parts that are inactive now are left out of it. With 7
    // active parts, minMoves 0 gives a minimum of 7 and minMoves 5 gives 5.
    TotalPartCount = static_cast<int>(parts.size());
    currentMinMoves = minMoves > 0 ? minMoves : TotalPartCount;
}

ItemPart* Box::GetItemPart() const {
    const Styrofoam* foam = styro.Get();
    return foam != nullptr ? foam->GetItemPart() : nullptr;
}

// Without foam the result is a default-built id.
ArchetypeId Box::GetArchetypeId() const {
    const Styrofoam* foam = styro.Get();
    return foam != nullptr ? foam->GetArchetypeId() : ArchetypeId();
}

// Asks the bottoms afresh on each call and leaves the solved flag alone, which SetSolved sets
// separately. Bottoms that no longer exist are passed over, so a box with none left counts as
// solved.
bool Box::IsSolved() const {
    for (const auto& bottom : bottoms) {
        if (const BoxSideBottom* b = bottom.Get(); b != nullptr && b->HasActiveChildren())
            return false;
    }
    return true;
}

void Box::SetSolved() {
    if (Styrofoam* foam = styro.Get())
        foam->SetReady();
    // OnStyroTapped goes by this flag and not by IsSolved, so foam taps stay wrong until this
    // method has run.
    solved = true;
}

engine::Bounds Box::GetWorldBounds() const {
    const Styrofoam* foam = styro.Get();
    // Without foam the bounds sit at the box's own position with a default-built size.
    return foam != nullptr ? foam->WorldBounds() : engine::Bounds(transform().position(), {});
}

engine::Bounds Box::GetDesignBounds() const {
    const float scale = transform().lossyScale().x;
    const engine::Vector3 size = GetWorldBounds().Size();
    // Undoes the scale the box has in the level: foam 3 units wide in a box at scale 1.5 gives 2.
    // The x scale serves all three axes, so the result fits a uniformly scaled box. At scale 0 the
    // world size is returned undivided.
    return engine::Bounds(engine::kVector3Zero, scale != 0.0f ? size / scale : size);
}

void Box::OnStyroTapped(engine::Vector3 screenPosition) {
    LevelMode* mode = LevelModeLink::Registered();
    Styrofoam* foam = styro.Get();
    // A tap before the box is solved is registered as a failure and leaves styroTapCount
    // unchanged.
    if (!solved) {
        LevelModeLink::RegisterTap(mode, false);
        GameFx::PlayHaptic(Variables::HapticFail);
        GameFx::Shake("StyroFailure");
        GameFx::PlaySound("StyroFail");
        if (foam != nullptr)
            foam->Blink();
        return;
    }

    // The effect goes where the ray through the tapped screen point meets the foam layer. Without
    // a camera, an effect or a hit it is left out, and the tap counts all the same.
    if (const engine::Camera* camera = engine::Camera::main()) {
        engine::RaycastHit hit;
        const engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
        const Variables* variables = CurrentVariables();
        const engine::Object* tapFx =
            variables != nullptr ? variables->styrofoam.tapFx.Get() : nullptr;
        if (tapFx != nullptr && engine::Physics::Raycast(ray, hit, kStyroRayLength,
                                                         Tavrel::Base::Layers::Styrofoam.Mask())) {
            gameObject().world().Instantiate(*tapFx, &gameObject(), hit.point,
                                             engine::kQuaternionIdentity);
        }
    }

    LevelModeLink::RegisterTap(mode, true);
    ++styroTapCount;
    onStyroProgress.Invoke(styroTapCount);
    // With kStyroTapsToOpen at 3, taps one and two press the foam and the third opens it. The
    // equality test in the second branch keeps a fourth tap, should one arrive while the box
    // shrinks, from running BoxComplete again.
    if (styroTapCount < kStyroTapsToOpen) {
        GameFx::PlaySound("StyroPress");
        GameFx::PlayHaptic(HapticPreset::LightImpact);
        GameFx::Shake("StyroBop");
        if (foam != nullptr)
            foam->Bop(styroTapCount);
    } else if (styroTapCount == kStyroTapsToOpen) {
        GameFx::PlaySound("StyroExplode");
        GameFx::PlayHaptic(HapticPreset::HeavyImpact);
        GameFx::Shake("StyroExplode");
        if (auto* ui = Tavrel::Base::UiManager::Find())
            ui->HideOverlay<TutorialTapOverlay>();
        BoxComplete();
    }
}

// Starts the shrink and chooses how the content is released: a part the build area can take flies
// out through FreePartCo, while a missing part or any other goes to RunSpecialFreeCo. Tween and
// routine run side by side, neither waiting for the other.
void Box::BoxComplete() {
    if (Styrofoam* foam = styro.Get())
        foam->Explode();
    // The callback runs after the shrink, so it captures a Ref and checks it; a box destroyed in
    // the meantime reads as null and nothing is touched.
    const engine::Ref<Box> self(this);
    engine::TweenScale(transform(), kShrunkScale, kShrinkSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            const Box* box = self.Get();
            if (box == nullptr || box->bottoms.empty())
                return;
            if (BoxSideBottom* bottom = box->bottoms.front().Get())
                bottom->gameObject().SetActive(false);
        });

    ItemPart* part = GetItemPart();
    if (part == nullptr) {
        // The level needs a part to go on with: the box pays out coins and gems.
        engine::Log::Error("No part found in box " + gameObject().name() +
                           "; it pays out coins and gems instead");
        StartRoutine(RunSpecialFreeCo());
    } else if (IsPartAllowedInBuildArea(part)) {
        StartRoutine(FreePartCo());
    } else {
        StartRoutine(RunSpecialFreeCo());
    }
}

// Missing data, an unknown part and an item marked with NoBuildItem all give false. The marker is
// tested before the index, so it also rules out an item's first part.
bool Box::IsPartAllowedInBuildArea(ItemPart* part) const {
    ItemDB* items = Items();
    Item* item = nullptr;
    if (part == nullptr || items == nullptr || !items->TryGetItemFromPartId(part->Id(), item))
        return false;
    if (item->GetComponent<NoBuildItem>() != nullptr)
        return false;
    const int index = item->GetPartIndex(part->Id());
    // Index 0 is accepted without looking at the save; later parts depend on the build slots.
    if (index == 0)
        return true;
    const SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return false;
    // One slot waiting for exactly this part is enough. If a slot's first missing index is 2, part
    // 2 is allowed, while part 3 is refused unless another slot waits for it.
    for (const auto& slot : save->GetAllBuildSlots(item->Id())) {
        if (slot != nullptr && slot->FirstPartIndexNotFound() == index)
            return true;
    }
    return false;
}

// Releases the part in two stages: the part is detached and the pay shown before the wait, then
// the flight to the holder is set up. The routine ends once the flight has been started, so
// onPartFreed comes from the flight's completion.
engine::Routine Box::FreePartCo() {
    engine::Ref<ItemPart> part(GetItemPart());
    engine::Transform* boxParent = transform().parent();
    if (ItemPart* p = part.Get()) {
        // Moved to the box's parent with its world placement kept, because below the box it would
        // shrink along with it.
        p->transform().SetParent(boxParent, true);
        p->gameObject().SetActive(true);
    }

    // The level's pay: a token on the in-level panel and the box's coins.
    if (auto* ui = Tavrel::Base::UiManager::Find()) {
        IngamePanel* panel = nullptr;
        if (ui->TryGetCurrentPanel(panel))
            panel->AddToken();
        const Variables* variables = CurrentVariables();
        const Styrofoam* foam = styro.Get();
        // ShowOverlay runs in the initialiser, before the other conditions, so the overlay is
        // requested even when there are no economy figures to count coins from.
        if (auto* overlay = ui->ShowOverlay<LevelCompleteOverlay>();
            overlay != nullptr && variables != nullptr && variables->economy != nullptr) {
            overlay->CountLevelCoins(foam != nullptr ? foam->GetCenter() : transform().position(),
                                     variables->economy->CoinsForBoxOpened(0));
        }
    }

    co_await engine::WaitSeconds{kFreeDelaySeconds};

    // Looked up again because the part may have been destroyed during the wait. The event is still
    // invoked in that case, so that listeners are not left waiting.
    ItemPart* p = part.Get();
    if (p == nullptr) {
        engine::Log::Error("No part found in box " + gameObject().name());
        onPartFreed.Invoke();
        co_return;
    }

    // The goal is straight above or below the box's pivot: x and z are the box's, while y is fixed
    // at 2 whatever height the box stands at.
    engine::Vector3 target = transform().position();
    target.y = kFreedPartHeight;
    engine::Quaternion targetRotation = engine::Euler(30.0f, 0.0f, 0.0f);
    // The part's own placement within its item is multiplied on the right, so the 30 degree tilt
    // applies to the part as it is already oriented. An unknown item leaves just the tilt.
    if (ItemDB* items = Items()) {
        Item* item = nullptr;
        if (items->TryGetItemFromPartId(p->Id(), item))
            targetRotation = targetRotation * RotationOf(item->GetLocalPartPlacement(p->Id()));
    }
    LevelModeLink::BlendTo(LevelModeLink::Current(), "StandardCam");

    // The level's holder: the bouncing object among the level's children.
    const Level* level = GetComponentInParent<Level>(true);
    engine::Ref<FreePartBounce> holder(
        level != nullptr ? level->GetComponentInChildren<FreePartBounce>(true) : nullptr);
    // The holder is placed at the goal and paused before the flight, so that its bouncing does not
    // carry it away from the spot the part is heading for. The completion callback attaches the
    // part and restarts it.
    if (FreePartBounce* h = holder.Get()) {
        h->transform().SetPosition(target);
        h->Pause();
    } else {
        engine::Log::Warning("The box " + gameObject().name() +
                             " has no level with a free-part holder above it; the part stays "
                             "where it lands");
    }

    const engine::Vector3 size = p->GetLocalBounds().Size();
    // The smaller ratio makes the part fit both limits: a size of 3.8 by 1.6 gives 0.5 for the
    // width and 1 for the height, so 0.5 is used. Small parts are enlarged by the same rule. A
    // flat part with zero width or height keeps scale 1, which avoids a division by zero.
    float scale = 1.0f;
    if (size.x > 0.0f && size.y > 0.0f)
        scale = std::min(kFreedPartWidth / size.x, kFreedPartTallness / size.y);
    engine::Transform& t = p->transform();
    const engine::Ref<Box> self(this);
    // Joined tweens run together, so turn, move and scale all end after the same 0.4 s.
    engine::Sequence flight = engine::Sequence::Create();
    flight.Join(engine::TweenRotateQuaternion(t, targetRotation, kFlightSeconds))
        .Join(engine::TweenMove(t, target, kFlightSeconds).SetEase(engine::Ease::OutSine))
        .Join(engine::TweenScale(t, scale, kFlightSeconds).SetEase(engine::Ease::OutSine));
    // Part, holder and box are checked separately. Without a holder the part stays where it
    // landed, and if the part has gone the box still reports onPartFreed.
    flight.OnComplete([self, part, holder] {
        if (ItemPart* freed = part.Get()) {
            freed->ShowRarityTag();
            if (FreePartBounce* h = holder.Get()) {
                freed->transform().SetParent(&h->transform(), true);
                h->Restart();
            }
        }
        if (Box* box = self.Get())
            box->onPartFreed.Invoke();
    });
}

// Keeps the foam's part if it carries a SpecialPartFree, except that one with
// SpecialPartFreeWrench also needs the autobuild setting. Otherwise the first part of the coins
// and gems item takes its place, which is what happens to an ordinary part that the build area
// refused.
engine::Routine Box::RunSpecialFreeCo() {
    engine::Ref<ItemPart> part(GetItemPart());
    const bool autobuild = CurrentConfig().autobuild;
    const ItemPart* current = part.Get();
    const bool runnable =
        current != nullptr && current->GetComponent<SpecialPartFree>() != nullptr &&
        !(current->GetComponent<SpecialPartFreeWrench>() != nullptr && !autobuild);
    if (!runnable) {
        ItemDB* items = Items();
        Item* coinsAndGems = items != nullptr ? items->itemCoinGemsFab.Get() : nullptr;
        const std::vector<std::string> ids =
            coinsAndGems != nullptr ? coinsAndGems->GetPartIds() : std::vector<std::string>{};
        if (Styrofoam* foam = styro.Get(); foam != nullptr && !ids.empty()) {
            foam->SetItemPart(ids.front(), true);
            // Read back from the foam, since the earlier Ref was taken before the foam was
            // refilled.
            part = engine::Ref<ItemPart>(foam->GetItemPart());
        }
    }

    SpecialPartFree* content = nullptr;
    if (ItemPart* p = part.Get()) {
        // Detached for the same reason as in FreePartCo, and made active before its content is
        // executed.
        p->transform().SetParent(transform().parent(), true);
        p->gameObject().SetActive(true);
        content = p->GetComponent<SpecialPartFree>();
    }
    if (content == nullptr) {
        engine::Log::Error("The box " + gameObject().name() +
                           " has no special content to run; the level goes on without one");
        onPartFreed.Invoke();
        co_return;
    }
    const engine::Ref<SpecialPartFree> running(content);
    running->Execute();
    // A named awaiter: this compiler destroys a braced temporary of a
    // co_await expression twice.
    engine::WaitUntil untilDone{[running] {
        const SpecialPartFree* c = running.Get();
        // A content destroyed while running counts as done; otherwise the wait would not end and
        // onPartFreed would not be reached.
        return c == nullptr || c->Done();
    }};
    co_await untilDone;
    onPartFreed.Invoke();
}

// Tips the box by `angle` degrees and back again, 0.08 s each way. The previous sequence is killed
// first, so that quick wrong taps do not run several tilts at once.
void Box::Fail(const engine::Vector3& tapWorldPosition, const engine::Vector3& normal) {
    failSequence.Kill();
    engine::Transform& t = transform();
    engine::Vector3 local = t.InverseTransformVector(normal);
    const float length = engine::Magnitude(local);
    // A normal of almost no length becomes zero, which avoids a division by zero and fails the
    // top-face test below.
    local = length > 0.00001f ? local / length : engine::kVector3Zero;

    engine::Vector3 axis = normal;
    // For unit vectors a dot product above 0.98 means within about 11.5 degrees of the box's own
    // up axis.
    if (engine::Dot(local, engine::kVector3Up) > 0.98f) {
        // A tap on the top face: the axis comes from where it landed.
        const float x = tapWorldPosition.x;
        const float z = tapWorldPosition.z;
        // The larger coordinate chooses the axis and its sign the direction: x 0.8 with z -0.3
        // gives (-1, 0, 0), and x 0.3 with z -0.8 gives (0, 0, 1).
        if (std::fabs(x) > std::fabs(z)) {
            axis = engine::Vector3{-1.0f, 0.0f, 0.0f} * (x < 0.0f ? -1.0f : 1.0f);
        } else {
            axis = engine::Vector3{0.0f, 0.0f, -1.0f} * (z < 0.0f ? -1.0f : 1.0f);
        }
    }
    // A quarter turn about up makes a horizontal axis perpendicular to itself, so the box tips
    // along the face's direction instead of rolling around it.
    const engine::Vector3 turnAxis =
        engine::Rotate(engine::AngleAxis(-90.0f, engine::kVector3Up), axis);
    const engine::Quaternion tilt = engine::AngleAxis(angle, turnAxis);

    GameFx::PlayHaptic(Variables::HapticFail);
    GameFx::Shake("StyroFailure");
    GameFx::PlaySound("StyroFail");

    const float yawAngle = t.eulerAngles().y;
    const engine::Quaternion yaw = engine::AngleAxis(yawAngle, engine::kVector3Up);
    // The first two factors cancel any lean left by a tilt that was cut short. For an upright box
    // they multiply to no rotation, and `there` is the plain tilt.
    const engine::Quaternion there = yaw * engine::Inverse(t.rotation()) * tilt;
    failSequence = engine::Sequence::Create();
    failSequence.Append(engine::TweenBlendableRotateBy(t, SignedEuler(there), kTiltSeconds))
        .Append(
            engine::TweenBlendableRotateBy(t, SignedEuler(engine::Inverse(tilt)), kTiltSeconds));
    const engine::Ref<engine::Transform> self(&t);
    // Two turns added as Euler angles need not cancel exactly, so the end sets x and z to zero and
    // keeps the yaw; without this small leans could add up over many wrong moves.
    failSequence.OnComplete([self] {
        if (engine::Transform* box = self.Get())
            box->SetEulerAngles({0.0f, box->eulerAngles().y, 0.0f});
    });
}

void Box::HideRarityTag() {
    if (RarityTagSpawn* spawn = rarityTagSpawn.Get(); spawn != nullptr && spawn->IsOn())
        spawn->Hide(true);
}
