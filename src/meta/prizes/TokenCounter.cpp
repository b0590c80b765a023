/*
 * Keeps a row of icons in step with the saved token count, either by redrawing them all or by
 * lighting one more.
 */
#include "meta/prizes/TokenCounter.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"

void TokenCounter::SetTokens(int count) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (engine::Animator* icon = tokens[i].Get())
            icon->gameObject().SetActive(static_cast<int>(i) < count);
    }
}

void TokenCounter::UpdateFromSave() {
    if (const SaveGameManager* save = SaveGameManager::Instance())
        SetTokens(save->Tokens());
}

void TokenCounter::AddToken() {
    SaveGameManager* save = SaveGameManager::Instance();
    // The cap is tested before anything changes, so the save and the icons stay together.
    if (save == nullptr || save->Tokens() >= SaveGameManager::TokensMax)
        return;
    save->AddTokens(1);
    for (const auto& ref : tokens) {
        engine::Animator* icon = ref.Get();
        // Only the first hidden icon lights up, in list order; unset entries are passed over.
        if (icon != nullptr && !icon->gameObject().activeSelf()) {
            icon->gameObject().SetActive(true);
            return;
        }
    }
}
