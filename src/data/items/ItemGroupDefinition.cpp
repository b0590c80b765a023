#include "data/items/ItemGroupDefinition.h"

#include "data/economy/EconomyManager.h"

namespace {

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::shared_ptr<engine::Material> ItemGroupDefinition::GetGroupMaterial(
    const engine::Material& orginial) {
    if (auto found = groupMaterials_.find(orginial.name); found != groupMaterials_.end()) {
        return found->second;
    }
    std::shared_ptr<engine::Material> made;
    if (orginial.name == "tape") {
        made = tape;
    } else {
        made = std::make_shared<engine::Material>(orginial);
        const bool extras = EndsWith(orginial.name, "extras");
        made->SetTexture("_BaseMap", extras ? boxExtraBase : boxBaseBase);
        made->SetTexture("_BumpMap", extras ? boxExtraNormal : boxBaseNormal);
        made->SetColor(extras ? boxExtraColor : boxBaseColor);
    }
    groupMaterials_.emplace(orginial.name, made);
    return made;
}

int ItemGroupDefinition::GetPackPrice() const {
    if (overridePackPrice > 0)
        return overridePackPrice;
    if (const auto rules = economy.lock())
        return rules->RoomPackPrice(priceTier);
    return EconomyManager().RoomPackPrice(priceTier);
}
