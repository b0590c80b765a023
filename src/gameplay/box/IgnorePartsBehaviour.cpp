/*
 * Keeps a list of parts to ignore and, on start, enters its own part in the lists of those it
 * names.
 */
#include "gameplay/box/IgnorePartsBehaviour.h"

#include "engine/core/Object.h"
#include "gameplay/box/BoxPart.h"

bool IgnorePartsBehaviour::IgnoresPart(const BoxPart* part) const {
    if (part == nullptr)
        return false;
    for (const auto& listed : partsToIgnore) {
        if (listed.Get() == part)
            return true;
    }
    return false;
}

void IgnorePartsBehaviour::Add(BoxPart* p) {
    if (p != nullptr && !IgnoresPart(p))
        partsToIgnore.emplace_back(p);
}

void IgnorePartsBehaviour::Start() {
    std::erase_if(partsToIgnore, [](const engine::Ref<BoxPart>& p) { return !p; });
    BoxPart* own = GetComponent<BoxPart>();
    if (own == nullptr)
        return;
    // Loops over a copy, so the loop stays valid should the list change meanwhile.
    const std::vector<engine::Ref<BoxPart>> listed = partsToIgnore;
    for (const auto& ref : listed) {
        BoxPart* other = ref.Get();
        if (other == nullptr || other == own)
            continue;
        auto* otherList = other->GetComponent<IgnorePartsBehaviour>();
        if (otherList == nullptr)
            otherList = other->gameObject().AddComponent<IgnorePartsBehaviour>();
        // Add skips duplicates, so two parts that already list each other gain no second entry.
        otherList->Add(own);
    }
}
