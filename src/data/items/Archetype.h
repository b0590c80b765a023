#pragma once
// Stands inside a box template for the kind of part the box can hold. Its
// descendants are the candidate part models; when a box copy is made they are
// hidden, and the box is later given the one part it ships.

#include <string>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/ItemPart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Archetype : public engine::Component {
  public:
    ArchetypeId Id() const { return ArchetypeId(stringId); }
    // Every candidate part below the archetype, inactive ones included.
    std::vector<ItemPart*> GetAllParts() const;
    // Chooses the active part: the candidate with that id; else a copy of the
    // item database's part of that id; else a random candidate. It does not
    // activate it.
    void SetItemPart(const std::string& partId);
    ItemPart* GetItemPart() const { return activePart.Get(); }

    std::string stringId;
    engine::Ref<ItemPart> activePart;  // not stored

  protected:
    // The placeholder look goes off and every candidate is hidden.
    void Awake() override;
};
