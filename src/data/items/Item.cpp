#include "data/items/Item.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"

const std::vector<engine::Ref<ItemPart>>& Item::Parts() {
    bool stale = parts.empty();
    for (const auto& part : parts)
        stale = stale || !part;
    if (stale)
        FindParts();
    return parts;
}

void Item::InitAsFab(std::shared_ptr<ItemGroupDefinition> roomGroupDefinition) {
    FindParts();
    InitWithId();
    roomGroup = std::move(roomGroupDefinition);
}

void Item::InitWithId() {
    id = ItemId(gameObject().name());
}

void Item::FindParts() {
    parts.clear();
    for (ItemPart* part : gameObject().GetComponentsInChildren<ItemPart>())
        parts.emplace_back(part);
}

std::vector<std::string> Item::GetPartIds() {
    std::vector<std::string> ids;
    for (const auto& part : Parts())
        ids.push_back(part->Id());
    return ids;
}

int Item::GetPartIndex(const std::string& partId) {
    const auto& all = Parts();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->Id() == partId)
            return static_cast<int>(i);
    }
    return -1;
}

void Item::HideAllParts() {
    for (const auto& part : Parts())
        part->gameObject().SetActive(false);
}

void Item::ShowAllParts() {
    for (const auto& part : Parts())
        part->gameObject().SetActive(true);
}

void Item::ShowPart(const std::string& partId) {
    for (const auto& part : Parts()) {
        if (part->Id() == partId)
            part->gameObject().SetActive(true);
    }
}

void Item::ActivePartsFromIndices(std::span<const int> indices) {
    HideAllParts();
    const auto& all = Parts();
    for (const int index : indices) {
        if (index < 0 || index >= static_cast<int>(all.size()))
            continue;
        all[static_cast<std::size_t>(index)]->gameObject().SetActive(true);
    }
}

ItemPart* Item::FirstPart(const std::string& partId) {
    for (const auto& part : Parts()) {
        if (part->Id() == partId)
            return part.Get();
    }
    return nullptr;
}

bool Item::PartIsActive(const std::string& partId) {
    const ItemPart* part = FirstPart(partId);
    return part != nullptr && part->gameObject().activeSelf();
}

engine::Matrix4x4 Item::GetPartPlacement(const std::string& partId) {
    const ItemPart* part = FirstPart(partId);
    if (part == nullptr)
        return engine::Matrix4x4(0.0f);
    const engine::Transform& t = part->transform();
    return engine::TRS(t.position(), t.rotation(), t.lossyScale());
}

engine::Matrix4x4 Item::GetLocalPartPlacement(const std::string& partId) {
    const ItemPart* part = FirstPart(partId);
    if (part == nullptr)
        return engine::Matrix4x4(0.0f);
    const engine::Transform& t = part->transform();
    return engine::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

void Item::ShowRarityTag() {
    const auto& all = Parts();
    if (all.empty())
        return;
    // A flattened item would give an infinite tag; it counts as unscaled.
    const float scale = transform().localScale().x;
    all.front()->ShowRarityTag(1.0f / (scale != 0.0f ? scale : 1.0f));
}

void Item::HideRaritytag() {
    const auto& all = Parts();
    if (all.empty())
        return;
    all.front()->HideRarityTag();
}
