#include "gameplay/level/Level.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/fx/FreePartBounce.h"

void Level::Awake() {
    buildArea_ = engine::Ref<ItemBuildArea>(GetComponentInChildren<ItemBuildArea>(true));
    drag = engine::Ref<FingoDragQuaternion>(GetComponent<FingoDragQuaternion>());
    select = engine::Ref<engine::SelectByFinger>(GetComponent<engine::SelectByFinger>());
    if (engine::SelectByFinger* s = select.Get())
        s->SetEnabled(false);
    freePartBounce = engine::Ref<FreePartBounce>(GetComponentInChildren<FreePartBounce>(true));
}

ItemBuildArea* Level::BuildArea() const {
    return buildArea_.Get();
}

void Level::ItemCompleted(Item* item) {
    StartRoutine(ItemCompletedCo(engine::Ref<Item>(item)));
}

engine::Routine Level::ItemCompletedCo(engine::Ref<Item> item) {
    Item* completed = item.Get();
    if (completed == nullptr)
        co_return;
    completed->transform().SetParent(&transform(), true);
    if (ItemBuildArea* area = buildArea_.Get())
        area->HideFullItemProgress(completed->Id());
}

// ---------------------------------------------------------------- the current box

FreePartBounce* Level::GetFreePartBounce() const {
    return freePartBounce.Get();
}

Box* Level::CurrentBox() const {
    return box.Get();
}

void Level::Start() {
    if (FreePartBounce* holder = freePartBounce.Get())
        holder->Pause();
}

void Level::Update() {
    Box* current = box.Get();
    const FingoDragQuaternion* turn = drag.Get();
    if (current != nullptr && turn != nullptr && turn->isActiveAndEnabled()) {
        engine::Transform& t = current->transform();
        t.SetRotation(t.rotation() * turn->Value());
    }
}

GameState Level::State() const {
    return gameState != nullptr ? gameState->Value() : GameState::Start;
}

void Level::SetInput(bool on) {
    if (FingoDragQuaternion* d = drag.Get())
        d->SetEnabled(on);
    if (engine::SelectByFinger* s = select.Get())
        s->SetEnabled(on);
}

void Level::SetBoxAsCurrentPuzzle(Box* nextBox, bool /*isTimeChallenge*/) {
    box = engine::Ref<Box>(nextBox);
    foldsMade = 0;
    if (boxProgress)
        boxProgress->SetValue(0.0f);
    if (nextBox == nullptr)
        return;
    nextBox->transform().SetParent(&transform(), true);
    nextBox->SetInteractable();
    nextBox->onPartFreed.AddListener(this, &Level::OnPartFreed);
    nextBox->onStyroProgress.AddListener(this, &Level::OnStyroProgress);
    SetInput(true);
    if (gameState)
        gameState->SetValue(GameState::Ingame);
    if (movesLeft)
        movesLeft->SetValue(nextBox->currentMinMoves + 3);
}

void Level::CleanUp() {
    if (Box* current = box.Get())
        gameObject().world().Destroy(&current->gameObject());
    box = nullptr;
    if (FreePartBounce* holder = freePartBounce.Get())
        holder->Pause();
}

void Level::OnFoldOutStarted(engine::Ref<BoxPart> /*part*/) {
    Box* current = box.Get();
    if (current == nullptr || State() != GameState::Ingame)
        return;
    ++foldsMade;
    current->HideRarityTag();
    if (boxProgress)
        boxProgress->SetValue(GetBoxProgress(foldsMade, 0));
    if (current->IsSolved()) {
        if (boxProgress)
            boxProgress->SetValue(GetBoxProgress(current->TotalPartCount, 0));
        if (gameState)
            gameState->SetValue(GameState::Solved);
        current->SetSolved();
    }
}

void Level::OnMoveInitiated(bool /*moved*/) {
    if (movesLeft)
        movesLeft->SetValue(std::max(0, movesLeft->Value() - 1));
}

void Level::OnStyroProgress(int taps) {
    const Box* current = box.Get();
    if (current == nullptr)
        return;
    if (boxProgress)
        boxProgress->SetValue(GetBoxProgress(current->TotalPartCount, taps));
    if (taps == Box::kStyroTapsToOpen && boxCompleted)
        boxCompleted->SetValue(true);
}

void Level::OnPartFreed() {
    if (Box* current = box.Get()) {
        current->onPartFreed.RemoveListener(this, &Level::OnPartFreed);
        current->onStyroProgress.RemoveListener(this, &Level::OnStyroProgress);
    }
    SetInput(false);
    if (gameState)
        gameState->SetValue(GameState::PartFree);
}

float Level::GetBoxProgress(int folds, int styroTaps) const {
    const Box* current = box.Get();
    const int parts = current != nullptr ? current->TotalPartCount : 0;
    const int foldSteps = std::max(parts - 1, 0);
    const float steps = static_cast<float>(foldSteps + Box::kStyroTapsToOpen);
    const int f = std::clamp(folds, 0, foldSteps);
    const int k = std::clamp(styroTaps, 0, Box::kStyroTapsToOpen);
    return static_cast<float>(f + k) / steps;
}
