/*
 * Shows the house button and keeps its badge in step with the new items in the save. Show
 * refreshes the badge without starting a blink.
 */
#include "meta/screens/BuildSubHouse.h"

#include <string>

#include "data/config/TavrelConfig.h"
#include "data/save/SaveGameManager.h"
#include "gameplay/startup/CurrentConfig.h"

void BuildSubHouse::Show(bool interactable) {
    gameObject().SetActive(true);
    SetInteractable(interactable);
    UpdateNewItemCount(false);
}

void BuildSubHouse::Hide() {
    gameObject().SetActive(false);
}

void BuildSubHouse::SetInteractable(bool interactable) {
    if (TavrelButton* button = goToHouse.Get())
        button->SetInteractable(interactable);
}

void BuildSubHouse::UpdateNewItemCount(bool blink) {
    const SaveGameManager* save = SaveGameManager::Instance();
    const int newCount = save != nullptr ? save->NewItemsCount() : 0;
    if (BuildSubHouseNewItems* badge = newItems.Get()) {
        // Three new items show the badge only while itemToHouse is off. The label is written
        // either way, so its text is current if the badge appears.
        badge->gameObject().SetActive(newCount > 0 && !CurrentConfig().itemToHouse);
        if (engine::Text* label = badge->count.Get())
            label->text = std::to_string(newCount);
    }
    // Passing false does not stop a blink that is already on; it merely starts none.
    if (blink) {
        if (engine::Object* blinker = houseBtnBlink.Get())
            blinker->SetActive(true);
    }
}
