#include "data/items/ItemPart.h"

#include <vector>

#include "data/db/ItemDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/render/MeshRenderer.h"

namespace {

template <class BoundsOf>
engine::Bounds UnionOfRenderers(const engine::Object& object, BoundsOf boundsOf) {
    const std::vector<engine::MeshRenderer*> renderers =
        object.GetComponentsInChildren<engine::MeshRenderer>();
    if (renderers.empty())
        return engine::Bounds();
    engine::Bounds all = boundsOf(*renderers.front());
    for (std::size_t i = 1; i < renderers.size(); ++i)
        all.Encapsulate(boundsOf(*renderers[i]));
    return all;
}

}  // namespace

engine::Bounds ItemPart::GetWorldBounds() const {
    return UnionOfRenderers(gameObject(), [](const engine::MeshRenderer& r) { return r.bounds(); });
}

engine::Bounds ItemPart::GetLocalBounds() const {
    return UnionOfRenderers(gameObject(),
                            [](const engine::MeshRenderer& r) { return r.LocalBounds(); });
}

void ItemPart::ShowRarityTag(float localScale) {
    const Variables* variables = CurrentVariables();
    if (variables == nullptr || variables->itemDB == nullptr)
        return;
    std::shared_ptr<ItemRarity> rarity;
    if (!variables->itemDB->TryGetRarity(*this, rarity))
        return;
    if (RarityTagSpawn* spawn = tagSpawn.Get())
        spawn->Show(rarity, true, localScale);
}

void ItemPart::HideRarityTag() {
    if (RarityTagSpawn* spawn = tagSpawn.Get())
        spawn->Hide(true);
}
