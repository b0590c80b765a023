/*
 * Brings an item from its slot to the centre and completes it part by part. ExecuteCo runs
 * ShowItem to its end and then CompleteItemCo; both are static and also serve the place-part
 * routine. The item may be destroyed during a wait, so it is held as a Ref and looked up again
 * afterwards.
 */
#include "gameplay/build/AutoBuildStandardRoutine.h"

#include <string>
#include <vector>

#include "base/ui/UiManager.h"
#include "data/db/ItemDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/level/Level.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/screens/ItemCompleteOverlay.h"

namespace {

// Without variables or an item database the answer is no, and the area stays on screen.
bool WillBeSold(const Item& item) {
    const Variables* variables = CurrentVariables();
    return variables != nullptr && variables->itemDB != nullptr &&
           variables->itemDB->CompleteItemAction(item.Id()) == ItemDB::ItemAction::Sell;
}

}  // namespace

engine::Sequence AutoBuildStandardRoutine::ShowItem(Item& item, ItemBuildArea* areaOff) {
    engine::Transform& t = item.transform();
    engine::Sequence show = engine::Sequence::Create();
    // The scale is relative to the present one: an item at 0.5 grows to 1.0. The joined move and
    // turn share its 0.3 seconds.
    show.Append(engine::TweenScale(t, t.localScale() * 2.0f, kShowSeconds));
    show.Join(engine::TweenMove(t, engine::Vector3{0.0f, 1.0f, 0.0f}, kShowSeconds));
    show.Join(engine::TweenRotate(t, engine::Vector3{24.0f, 0.0f, 0.0f}, kShowSeconds));
    if (areaOff != nullptr)
        show.Join(areaOff->TweenOff());
    // Found through the parents, so the item must hang under the level before this call, as both
    // routines arrange.
    const Level* level = item.GetComponentInParent<Level>(true);
    if (BoxQueue* queue = level != nullptr ? level->GetBoxQueue() : nullptr)
        show.Join(queue->TweenOff());
    return show;
}

engine::Routine AutoBuildStandardRoutine::CompleteItemCo(engine::Ref<Item> item) {
    auto* ui = Tavrel::Base::UiManager::Instance();
    Item* built = item.Get();
    if (built == nullptr || ui == nullptr)
        co_return;
    if (ItemCompleteOverlay* overlay = ui->ShowOverlay<ItemCompleteOverlay>())
        overlay->SetItemInstance(built);
    // The size to return to is read once, before the first pop: at scale 2 each part sets the item
    // to 2.6 and eases it back to 2.
    const engine::Vector3 scale = built->transform().localScale();
    // The ids are copied first, because the loop that shows them waits between parts and must not
    // walk the item's own list.
    std::vector<std::string> missing;
    for (const std::string& id : built->GetPartIds()) {
        if (!built->PartIsActive(id))
            missing.push_back(id);
    }
    for (const std::string& id : missing) {
        built = item.Get();
        if (built == nullptr)
            co_return;
        built->ShowPart(id);
        engine::Transform& t = built->transform();
        t.SetLocalScale(scale * kPopScale);
        engine::Tween pop = engine::TweenScale(t, scale, kPopSeconds).SetEase(engine::Ease::InQuad);
        co_await pop.AwaitCompletion();
    }
    built = item.Get();
    if (built == nullptr)
        co_return;
    built->ShowRarityTag();
    GameFx::PlaySound("ItemBuildCompleted");
    co_await engine::WaitSeconds{0.3f};
    // Fetched again, as the overlay may have been closed during the pops.
    if (ItemCompleteOverlay* shown = ui->GetOverlay<ItemCompleteOverlay>())
        shown->ShowAction();
}

engine::Routine AutoBuildStandardRoutine::ExecuteCo(AutoBuildStandardData standardData) {
    Item* item = standardData.item.Get();
    Level* level = standardData.level.Get();
    if (item == nullptr || level == nullptr)
        co_return;
    item->transform().SetParent(&level->transform(), true);
    co_await engine::WaitSeconds{0.3f};

    item = standardData.item.Get();
    if (item == nullptr)
        co_return;
    ItemBuildArea* area = standardData.buildArea.Get();
    engine::Sequence show = ShowItem(*item, WillBeSold(*item) ? area : nullptr);
    co_await show.AwaitCompletion();
    co_await engine::WaitSeconds{0.1f};
    co_await CompleteItemCo(standardData.item);
}
