#include "data/items/Archetype.h"

#include "base/util/ListExtensions.h"
#include "data/db/ItemDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

std::vector<ItemPart*> Archetype::GetAllParts() const {
    return gameObject().GetComponentsInChildren<ItemPart>(true);
}

void Archetype::Awake() {
    if (auto* placeholder = gameObject().GetComponentInChildren<engine::MeshRenderer>()) {
        placeholder->SetEnabled(false);
    }
    for (ItemPart* part : GetAllParts())
        part->gameObject().SetActive(false);
}

void Archetype::SetItemPart(const std::string& partId) {
    const std::vector<ItemPart*> candidates = GetAllParts();
    for (ItemPart* part : candidates) {
        if (part->Id() == partId) {
            activePart = engine::Ref<ItemPart>(part);
            return;
        }
    }
    const Variables* variables = CurrentVariables();
    ItemPart* known = nullptr;
    if (variables != nullptr && variables->itemDB != nullptr &&
        variables->itemDB->TryGetItemPart(partId, known)) {
        engine::Transform& here = transform();
        engine::Object* copy = gameObject().world().Instantiate(known->gameObject(), &gameObject(),
                                                                here.position(), here.rotation());
        if (copy != nullptr) {
            copy->SetName(partId);
            activePart = engine::Ref<ItemPart>(copy->GetComponent<ItemPart>());
            return;
        }
    }
    activePart = engine::Ref<ItemPart>(Tavrel::Base::ListExtensions::GetRandom(candidates));
}
